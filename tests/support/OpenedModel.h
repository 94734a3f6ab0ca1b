#pragma once
// The model as the main window's opening step leaves it: paragraph separator,
// the five tabs' starting parameters, then the constants.

#include "model/OrreluxModel.h"

namespace orrelux {

inline OrreluxModel OpenedModel() {
    OrreluxModel m;
    m.SetParagraphSeparator();
    m.SetTabDefaults();
    m.SetConstants();
    return m;
}

}  // namespace orrelux
