#pragma once
// The Daily Trends map view: the local sky seen from straight above, with the
// ground disc whose rim is the horizon, the compass letters, an optional
// direction grid, the star's daily path projected onto the ground and the 24
// hourly suns, yellow while the star is above the horizon and grey while it
// is below. Also the hourly above-horizon flags that colour those suns.

#include <QColor>

#include <array>
#include <cstdint>

#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// The ground disc of the map view.
inline const QColor MapDiscColor{140, 240, 140};

// The flags are worked out on a north/south side view of the sky laid out for
// a canvas of this width: a sky circle of radius (700 - 40)/2 = 330 about
// (350, 350), 350 being the horizon's row. The construction is fixed, so the
// flags depend on the latitude and the declination only: the screen and the
// exported picture, and canvases of every width, colour the suns alike.
inline constexpr int FlagReferenceWidth = 700;

// Entry k is 1 when the star stands above the horizon at the map view's sun
// k, 15k degrees around the path from its east end toward the south, and 0
// when it does not. A position that lies on the horizon counts as above when
// its row in the side view's frame lies above the horizon's row.
using HourlyFlags = std::array<std::int64_t, 24>;
HourlyFlags HourlyAboveHorizonFlags(double latitude, double declination, double dtr);

// Writes the flags for the tab's latitude and the current declination into
// SunSolNight(0..23); entry 24 is left alone. Any index but a simulation
// tab's does nothing.
void SunAboveBelowHorizon(OrreluxModel& state, std::int64_t tab);

// The map view on the surface, laid out by the frame. Sets the arc's angles,
// size and fill; writes SunSolNight when it draws suns (sun size above 0) and
// nothing else of the state. Leaves the pen width 1.
void DrawMapView(Graphics& g, OrreluxModel& state, const DailyTrendsLayout& layout,
                 ArcShape& domeArc, const DailyTrendsInputs& in);

}  // namespace orrelux
