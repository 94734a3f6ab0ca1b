#pragma once
// How to reach the maker of Orrelux, as the Overview and About pages show it.
// Each address is kept here once; the pages read it from here.

namespace orrelux {

// The maker's web site.
inline constexpr char MakerWebAddress[] = "www.tavimo.example";
// Where suggestions for the software are sent.
inline constexpr char MakerEmailAddress[] = "orrelux@tavimo.example";
// The signature under the About text.
inline constexpr char MakerSignature[] = "The Tavimo Team";

}  // namespace orrelux
