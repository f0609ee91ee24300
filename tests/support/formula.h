#pragma once

// Category formulas for tests that set the valuation's categories by hand:
// made by the one check (Category_Expression) against the columns of the
// season table schema (Player_Database), as a league load makes them.
#include "engine/category_expression.h"

#include <QtCore/QString>

namespace Test_Support {

// The checked formula; an empty text gives the empty formula. A formula the
// check refuses fails the test and gives the empty formula.
Category_Expression Formula(const QString &text);

} // namespace Test_Support
