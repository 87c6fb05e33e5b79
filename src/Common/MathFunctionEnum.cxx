#include "MathFunctionEnum.h"

using namespace pelio;

const MathFunctionEnum::Table& MathFunctionEnum::table()
{
    static const Table t = Table::counted(
        {
            {SIN, "sin", "", {"1 argument, the sine of the argument (units are radians)"}},
            {COS, "cos", "", {"1 argument, the cosine of the argument (units are radians)"}},
            {TAN, "tan", "", {"1 argument, the tangent of the argument (units are radians)"}},
            {ASIN, "asin", "", {"1 argument, the inverse of sine of the argument, in radians"}},
            {ACOS, "acos", "", {"1 argument, the inverse of cosine of the argument, in radians"}},
            {ATAN, "atan", "", {"1 argument, the inverse of tangent of the argument, in radians"}},
            {ATAN2,
             "atan2",
             "",
             {"2 arguments, atan2(y, x) returns the inverse of tangent of (y/x), in "
              "radians, determining quadrant by the sign of both arguments"}},
            {SINH, "sinh", "", {"1 argument, the hyperbolic sine of the argument"}},
            {COSH, "cosh", "", {"1 argument, the hyperbolic cosine of the argument"}},
            {TANH, "tanh", "", {"1 argument, the hyperbolic tangent of the argument"}},
            {ASINH, "asinh", "", {"1 argument, the inverse hyperbolic sine of the argument"}},
            {ACOSH, "acosh", "", {"1 argument, the inverse hyperbolic cosine of the argument"}},
            {ATANH, "atanh", "", {"1 argument, the inverse hyperbolic tangent of the argument"}},
            {SINC, "sinc", "", {"1 argument, sinc(0) = 1, sin(x) / x otherwise"}},
            {LN, "ln", "", {"1 argument, the natural logarithm of the argument"}},
            {EXP, "exp", "", {"1 argument, the constant e raised to the power of the argument"}},
            {LOG, "log", "", {"1 argument, the base 10 logarithm of the argument"}},
            {LOG2, "log2", "", {"1 argument, the base 2 logarithm of the argument"}},
            {SQRT, "sqrt", "", {"1 argument, the square root of the argument"}},
            {ABS, "abs", "", {"1 argument, the absolute value of the argument"}},
            {FLOOR, "floor", "", {"1 argument, the largest integer not greater than the argument"}},
            {ROUND, "round", "", {"1 argument, the nearest integer, with ties rounded away from zero"}},
            {CEIL, "ceil", "", {"1 argument, the smallest integer not less than the argument"}},
            {MIN, "min", "", {"2 arguments, min(x, y) returns y if (x > y), x otherwise"}},
            {MAX, "max", "", {"2 arguments, max(x, y) returns y if (x < y), x otherwise"}},
            {MOD, "mod", "", {"2 arguments, mod(x, y) = x - y * floor(x / y), or 0 if y == 0"}},
            {CLAMP, "clamp", "", {"3 arguments, clamp(x, low, high) = min(max(x, low), high)"}},
        },
        INVALID);
    return t;
}
