#pragma once
// The simulation state of the main window and the computations that fill it.
//
// Every computation writes its results into the state; the caller reads them
// right after the call. Per-tab arrays are indexed by the tab index:
// 1 "Planet's Orbit", 2 "Planet View", 3 "Daily Trends", 4 "Yearly Trends",
// 5 "Earth Comparison". Element 0 belongs to the Overview and is never written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orrelux {

// Marker of an undefined angle, or of an equinox that was not found.
inline constexpr std::int64_t MissingValue = -999;

// What UpdateVariableOutput converts.
enum ParameterKind : std::int64_t {
    LatitudeKind = 0,
    ObliquityKind = 1,
    EccentricityKind = 2,
    PrecessionKind = 3,
};

// Views of the Planet's Orbit diagram (the selected index of its view menu).
enum OrbitView : std::int64_t {
    ViewFromAbove = 0,
    ViewFromSide = 1,
    ViewFromBelow = 2,
};

inline constexpr int TabCount = 6;  // per-tab arrays: 0..5
inline constexpr int FirstSimulationTab = 1;
inline constexpr int LastSimulationTab = 5;

// The ten-digit pi that every angle of the program is computed with.
inline constexpr double TenDigitPi = 3.141592654;

// --- Pure rules -----------------------------------------------------------------

// Orbit angle of a sol: (((sol - 4) / 365) * 2) * pi, evaluated in that order.
double SolOrbitAngle(double sol, double pi);

// The planet's direction seen from the star, counter-clockwise from the
// perihelion direction, in [0, 2*pi), or MissingValue when dx = y = 0.
double FocusAngle(double dx, double y, double pi);

struct DeclinationAndDistance {
    double declination = 0;  // degrees
    double distance = 0;     // in the unit of the semi-major axis
};

// Declination and star distance of sol j for an orbit with semi-axes a, b,
// focus distance c, obliquity o and precession p (degrees).
DeclinationAndDistance SolDeclinationAndDistance(std::int64_t sol, double a, double b, double c,
                                                 double obliquity, double precession, double pi,
                                                 double dtr);

// The planet's position about the centre of the orbit ellipse.
struct SolPosition {
    double E = 0;  // orbit angle, radians
    double X = 0;
    double Y = 0;
};

// --- State ----------------------------------------------------------------------

class OrreluxModel {
public:
    // Scalars and arrays, in declaration order. Starting values: 0 or empty.
    std::string VariableOut;
    std::string DateOut;
    std::array<std::int64_t, 25> SunSolNight{};
    double Declination = 0;
    std::string CR;
    double Pi = 0;
    double DtR = 0;
    std::array<double, TabCount> Obliquity{};
    std::array<double, TabCount> Latitude{};
    std::array<double, TabCount> Eccentricity{};
    std::array<double, TabCount> Precession{};
    std::array<double, TabCount> MajorEllipticalAxis{};
    std::array<double, TabCount> MinorEllipticalAxis{};
    std::array<double, TabCount> cFocus{};
    std::array<double, TabCount> ThetaFocus{};
    double rLong = 0;
    double rShort = 0;
    double xEllCenter = 0;
    double yEllCenter = 0;
    std::int64_t AmountLatitudeCircleToDraw = 0;
    std::array<double, 361> EllipseX{};
    std::array<double, 361> EllipseY{};
    std::array<std::string, TabCount> LatitudeOut{};
    std::array<std::string, TabCount> ObliquityOut{};
    std::array<std::string, TabCount> EccentricityOut{};
    std::array<std::string, TabCount> PrecessionOut{};
    double YearlyLat1 = 0;
    double YearlyLat2 = 0;
    std::array<double, 367> yDec{};
    std::int64_t SolWinterSolstice = 0;
    std::int64_t solSummerSolistice = 0;
    std::int64_t solSpringEquinox = 0;
    std::int64_t solFallEquinox = 0;
    std::int64_t solsSpring = 0;
    std::int64_t solsWinter = 0;
    std::int64_t solsFall = 0;
    std::int64_t solsSummer = 0;
    std::array<double, 366> rDistance{};
    std::array<double, 366> eDistance{};

    // True for the tab indices that own per-tab state (1..5). Every per-tab
    // method ignores any other index.
    static bool IsSimulationTab(std::int64_t tab) {
        return tab >= FirstSimulationTab && tab <= LastSimulationTab;
    }

    // --- Opening step ---------------------------------------------------------
    void SetParagraphSeparator();  // CR = carriage return
    void SetTabDefaults();         // latitude 45, obliquity 23.5, ecc 0.017, precession 256
    void SetConstants();           // Pi, then DtR

    // --- Parameter conversion ------------------------------------------------
    void UpdateVariableOutput(std::int64_t tab, std::int64_t kind, std::int64_t value);

    // --- Orbit geometry and declination ---------------------------------------
    void CalculateOrbitalParameters(std::int64_t tab, double a);
    void CalculateDeclination(std::int64_t tab, double x, double y);
    void CalculateYearOfDeclinations(std::int64_t tab);
    // CalculateYearOfDeclinations, unless its last run was for the same tab
    // with the same parameters: the year's results are then still in place.
    // For the repaints that change only the sol. (yDec and the solstice,
    // equinox and season fields are written by nothing else. rDistance is:
    // the Earth Comparison paint writes its own planet's distances there, so
    // after a skipped run it may hold another tab's year; a reader of
    // rDistance calls CalculateYearOfDeclinations.)
    void UpdateYearOfDeclinations(std::int64_t tab);

    // Orbit figures at the given scale, the planet's position for the sol and
    // its declination. With wrapNegativeAngle a negative orbit angle is taken
    // plus one full turn before the position is computed.
    SolPosition CalculateSolPosition(std::int64_t tab, double scale, std::int64_t sol,
                                     bool wrapNegativeAngle = false);

    // --- Projected latitude circles ------------------------------------------
    void CalculateLatidueCircleParameters(std::int64_t tab, double radius, double latitude,
                                          std::int64_t view);
    void CalculateEllipse();
    void RotateEllipse(std::int64_t tab, std::int64_t view);
    // The three steps above for one circle. A circle projected lately with
    // the same tab, radius, latitude, view, obliquity and precession (bit for
    // bit) has its results copied back instead of computed again: repaints
    // that change only the sol project the same circles each time.
    void ProjectLatitudeCircle(std::int64_t tab, double radius, double latitude, std::int64_t view);

private:
    // What a year of declinations or a projected circle was computed from,
    // each number by its bits.
    struct Inputs {
        std::array<std::uint64_t, 8> bits{};
        bool operator==(const Inputs&) const = default;
    };
    struct ProjectedCircle {
        Inputs inputs;
        double rLong = 0, rShort = 0, xEllCenter = 0, yEllCenter = 0;
        std::int64_t amount = 0;
        std::array<double, 361> x{}, y{};
        std::uint64_t lastUse = 0;
    };
    Inputs yearInputs(std::int64_t tab) const;
    Inputs circleInputs(std::int64_t tab, double radius, double latitude, std::int64_t view) const;

    bool yearDone_ = false;
    Inputs yearDoneFor_;
    std::vector<ProjectedCircle> projectedCircles_;
    std::uint64_t projectionClock_ = 0;
};

// Latitude display string: "45.0ºN", "45.0ºS" or "0º".
std::string LatitudeText(double latitude);

}  // namespace orrelux
