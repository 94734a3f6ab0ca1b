#pragma once
// The seven support documents of the "Support Documents" menu: the menu item
// that opens each one, its text, and the name of the PDF file shipped in the
// folder "docs" beside the program. The file names are exact: they must match
// the files that the build writes (the document generator takes them from this
// list), including the blank in "CalculatingTimeWith DeclinationCircles.pdf"
// and the letters of "DeclinationCirlcesOnAnyPlanet.pdf".
//
// Plain data, no Qt: the program and the build-time generator share it.

#include <array>
#include <cstddef>

namespace orrelux {

// In menu order.
enum class SupportDocument : int {
    KeyTerms = 0,
    UsingDeclinationCircles,
    PlanetDeclinationCircles,
    TimeAndDeclinationCircles,
    EnergyBudgetsandDeclinationCircles,
    DealingwithDistancefromStar,
    DealingwithDifferentStarTemperature,
};

struct SupportDocumentEntry {
    SupportDocument item;
    const char* itemName;    // the menu item's name in the menu bar
    const char* menuText;    // the menu item's text
    const char* fileName;    // the PDF in "docs"
    const char* sourceName;  // its Markdown source, in src/content/docs
};

inline constexpr std::array<SupportDocumentEntry, 7> SupportDocumentList{{
    {SupportDocument::KeyTerms, "SupportDocumentsKeyTerms", "Key Terms", "OrreluxKeyTerms.pdf",
     "OrreluxKeyTerms.md"},
    {SupportDocument::UsingDeclinationCircles, "SupportDocumentsUsingDeclinationCircles",
     "Using Declination Circles", "UsingDeclinationCircles.pdf", "UsingDeclinationCircles.md"},
    {SupportDocument::PlanetDeclinationCircles, "SupportDocumentsPlanetDeclinationCircles",
     "Planet Declination Circles", "DeclinationCirlcesOnAnyPlanet.pdf",
     "DeclinationCirclesOnAnyPlanet.md"},
    {SupportDocument::TimeAndDeclinationCircles, "SupportDocumentsTimeAndDeclinationCircles",
     "Time And Declination Circles", "CalculatingTimeWith DeclinationCircles.pdf",
     "CalculatingTimeWithDeclinationCircles.md"},
    {SupportDocument::EnergyBudgetsandDeclinationCircles,
     "SupportDocumentsEnergyBudgetsandDeclinationCircles", "Energy Budgets and Declination Circles",
     "DeclinationCirclesAndRadiationBudgets.pdf", "DeclinationCirclesAndRadiationBudgets.md"},
    {SupportDocument::DealingwithDistancefromStar, "SupportDocumentsDealingwithDistancefromStar",
     "Dealing with Distance from Star", "DealingWithDistanceFromStar.pdf",
     "DealingWithDistanceFromStar.md"},
    {SupportDocument::DealingwithDifferentStarTemperature,
     "SupportDocumentsDealingwithDifferentStarTemperature",
     "Dealing with Different Star Temperature", "DealingWithStarTemperature.pdf",
     "DealingWithStarTemperature.md"},
}};

// The folder beside the program that holds the documents.
inline constexpr const char* SupportDocumentFolder = "docs";

inline constexpr const SupportDocumentEntry& SupportDocumentEntryOf(SupportDocument item) {
    return SupportDocumentList.at(static_cast<std::size_t>(item));
}

}  // namespace orrelux
