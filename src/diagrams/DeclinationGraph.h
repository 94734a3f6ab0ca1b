#pragma once
// The Daily Trends declination graph: the star's declination for every sol of
// the year as a row of dots on a year chart, with the solstices and equinoxes,
// the seasons' names and lengths, a cross-hair on the current sol and a
// read-out of the sol, its declination and the orbit's parameters.

#include <cstdint>

#include "diagrams/DailyTrendsDiagram.h"
#include "diagrams/Graphics.h"
#include "model/OrreluxModel.h"

namespace orrelux {

// Draws the whole chart on the surface, laid out from its width and height.
// Writes DateOut and, through the model, the tab's year of declinations with
// the season sols and lengths, the orbit figures at a semi-major axis of
// 1000, ThetaFocus and Declination for the sol. Uses the label shape for
// every turned text.
void DeclinationGraph(Graphics& g, OrreluxModel& state, const DailyTrendsInputs& in,
                      StringShape& rotatedText);

}  // namespace orrelux
