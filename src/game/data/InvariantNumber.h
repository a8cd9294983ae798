#pragma once
// InvariantNumber: the number parsing of the data tables, independent of the process locale.
//
// Whole numbers: an optional sign and decimal digits, white space allowed around them; anything else is a
// format error and a value outside 32 bits an overflow error. Fractional numbers: an optional sign, digits
// with an optional decimal point ("."), optional group separators (",") between the digits before the point
// and an optional exponent, white space allowed around them; the value is parsed as a double and stored as
// a 32-bit float. A value that does not fit a float, or a non-finite one, is refused.
#include <string_view>

#include "services/Result.h"

class InvariantNumber {
public:
    static services::Result<int> ParseInt(std::string_view text);
    static services::Result<float> ParseReal(std::string_view text);
};
