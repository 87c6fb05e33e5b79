#include <gtest/gtest.h>

#include <omp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "LogLevelEnum.h"
#include "LogManager.h"
#include "Logger.h"
#include "PelioException.h"
#include "PelioLogger.h"
#include "PelioMathExpression.h"

using namespace pelio;

namespace {

AString parseError(const AString& text)
{
    try {
        PelioMathExpression expr(text);
    } catch (const PelioException& e) {
        return e.whatString();
    }
    return "<no error>";
}

double evalWith(const AString& text, const std::vector<float>& values = {})
{
    PelioMathExpression expr(text);
    std::vector<float> padded = values;
    padded.resize(std::max<size_t>(values.size(), expr.getVarNames().size()), 0.0f);
    return expr.evaluate(padded);
}

// Captures standard error while parsing, with the product logger at the given level.
AString logOfParse(const AString& text, LogLevelEnum::Enum level)
{
    if (PelioLogger::logger == nullptr) {
        LogManager::createLogManager();
    }
    const LogLevelEnum::Enum oldLevel = PelioLogger::logger->getLevel();
    PelioLogger::logger->setLevel(level);
    testing::internal::CaptureStderr();
    PelioMathExpression expr(text);
    const std::string captured = testing::internal::GetCapturedStderr();
    PelioLogger::logger->setLevel(oldLevel);
    return AString::fromStdString(captured);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

} // namespace

TEST(PelioMathExpression, SyntaxErrorMessages)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "unexpected end of expression, expected operand"},
        {"   ", "unexpected end of expression, expected operand"},
        {"x +", "unexpected end of expression, expected operand"},
        {"a = b", "expected '=', got 'b' while parsing expression 'a = b'"},
        {"(x", "unexpected end of expression while parsing '(x', expected ')'"},
        {"(x ]", "expected ')', got ']' while parsing expression '(x ]'"},
        {"a |", "unexpected end of expression while parsing 'a |', expected '|'"},
        {"sin(x, y)", "function 'sin' takes 1 argument(s), but was given 2: 'sin(x, y)'"},
        {"sin()", "function 'sin' takes 1 argument(s), but was given 0: 'sin()'"},
        {"clamp(x, 1)", "function 'clamp' takes 3 argument(s), but was given 2: 'clamp(x, 1)'"},
        {"2 * atan2 ( x )", "function 'atan2' takes 2 argument(s), but was given 1: 'atan2 ( x )'"},
        {"*3", "unexpected character '*' at beginning of operand"},
        {"1.2.3", "multiple '.' characters in literal: '1.2.'"},
        {"x + 3..", "multiple '.' characters in literal: '3..'"},
        {"a | b", "expected '|', got 'b' while parsing expression 'a | b'"},
        {"a & b", "expected '&', got 'b' while parsing expression 'a & b'"},
        {"a !b", "expected '=', got 'b' while parsing expression 'a !b'"},
        {"a <> b", "unexpected character '>' at beginning of operand"},
        {"sin x", "extra characters on end of expression: 'x'"},
        {"s in(2*x)", "extra characters on end of expression: 'in(2*x)'"},
        {"foo(1)", "expression contains unknown function name 'foo'"},
        {"PI(1)", "expression contains unknown function name 'PI'"},
        {"Sin(x)", "expression contains unknown function name 'Sin'"},
        {"x (y)", "expression contains unknown function name 'x'"},
        {"sin(x,)", "unexpected character ')' at beginning of operand"},
        {"2x", "extra characters on end of expression: 'x'"},
        {"2(3)", "extra characters on end of expression: '(3)'"},
        {"x)", "extra characters on end of expression: ')'"},
        {")", "unexpected character ')' at beginning of operand"},
        {".", "unexpected character '.' at beginning of operand"},
        {"x ^", "unexpected end of expression, expected operand"},
        // Digits that the number conversion refuses: non-ASCII digits and overflow.
        {"\u0663\u0664", "error parsing literal value beginning with '\u0663\u0664'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseError(c.text).toStdString(), c.message) << "expression: " << c.text;
    }
    const AString huge = "1" + AString(QString(400, '0'));
    EXPECT_EQ(parseError(huge), "error parsing literal value beginning with '" + huge + "'");
}

TEST(PelioMathExpression, CanonicalText)
{
    struct Case
    {
        const char* text;
        const char* canonical;
    };
    const Case cases[] = {
        {"x*y+z", "(x * y) + z"},
        {"sin(2*x)", "sin(2 * x)"},
        {" sin ( 2 * x ) ", "sin(2 * x)"},
        {"a||b&&c", "a || (b && c)"},
        {"a < b == c < d", "(a < b) == (c < d)"},
        {"2^3^2", "2^(3^2)"},
        {"-3^-4^-5", "-(3^(-(4^(-5))))"},
        {"--x", "-(-x)"},
        {"+-x", "-x"},
        {"+x", "x"},
        {"!!x", "!(!x)"},
        {"-x^2", "-(x^2)"},
        {"PI*r^2", "PI * (r^2)"},
        {"(((x)))", "x"},
        {"1e5", "100000"},
        {".5", "0.5"},
        {"2E+4 + 1e-3", "20000 + 0.001"},
        {"1e20", "1e+20"},
        {"a - b - c", "a - b - c"},
        {"a / b * c", "a / b * c"},
        {"a | | b", "a || b"},
        {"a & & b", "a && b"},
        {"a = = b", "a == b"},
        {"a ! = b", "a != b"},
        {"a > = b", "a >= b"},
        {"a < = b", "a <= b"},
        {"a > b < c >= d <= e", "a > b < c >= d <= e"},
        {"clamp(x, 0, 1)", "clamp(x, 0, 1)"},
        {"min(x,max(y,2))", "min(x, max(y, 2))"},
        {"sin + 1", "sin + 1"},
        {"1e5e3 + x2", "1e5e3 + x2"},
        {"pi + Pi + PI2", "pi + Pi + PI2"},
        {"x*(mask>0)", "x * (mask > 0)"},
    };
    for (const Case& c : cases) {
        PelioMathExpression expr(c.text);
        EXPECT_EQ(expr.toString().toStdString(), c.canonical) << "expression: " << c.text;
    }
}

TEST(PelioMathExpression, VariablesAreNumberedInOrderOfAppearance)
{
    PelioMathExpression expr("b + a + b");
    const std::vector<AString> names = expr.getVarNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "b");
    EXPECT_EQ(names[1], "a");
    // b = 10, a = 1: one chain over three operands.
    EXPECT_DOUBLE_EQ(expr.evaluate({10.0f, 1.0f}), 21.0);

    EXPECT_TRUE(PelioMathExpression("PI * 2").getVarNames().empty());
    // Names may hold non-ASCII letters and digits.
    PelioMathExpression unicodeNames(AString("\u00e9t\u00e9 + x\u0663"));
    ASSERT_EQ(unicodeNames.getVarNames().size(), 2u);
    EXPECT_EQ(unicodeNames.getVarNames()[0], AString("\u00e9t\u00e9"));
    EXPECT_EQ(unicodeNames.getVarNames()[1], AString("x\u0663"));
}

TEST(PelioMathExpression, NamedConstant)
{
    double value = -1.0;
    EXPECT_TRUE(PelioMathExpression::getNamedConstant("PI", value));
    EXPECT_EQ(value, 3.141592653589793);
    value = -1.0;
    EXPECT_FALSE(PelioMathExpression::getNamedConstant("pi", value));
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(evalWith("PI"), 3.141592653589793);
    EXPECT_EQ(PelioMathExpression("PI").toString(), "PI");
}

TEST(PelioMathExpression, Evaluation)
{
    struct Case
    {
        const char* text;
        std::vector<float> values;
        double expected;
    };
    const double pi = 3.141592653589793;
    const Case cases[] = {
        {"x^2", {2}, 4},
        {"-x^2", {2}, -4},
        {"2^-1", {}, 0.5},
        {"2^3^2", {}, 512},
        {"1/0", {}, INF},
        {"-1/0", {}, -INF},
        {"0/0", {}, NaN},
        {"sqrt(-1)", {}, NaN},
        {"ln(-1)", {}, NaN},
        {"ln(0)", {}, -INF},
        {"log(1000)", {}, 3},
        {"log2(8)", {}, 3},
        {"exp(0)", {}, 1},
        {"mod(5.5, 2)", {}, 1.5},
        {"mod(-1, 3)", {}, 2},
        {"mod(1, -3)", {}, -2},
        {"mod(7, 0)", {}, 0},
        {"round(2.5)", {}, 3},
        {"round(-2.5)", {}, -3},
        {"round(0.49999999999999994)", {}, 1},
        {"round(-0.4)", {}, 0},
        {"floor(-1.5)", {}, -2},
        {"ceil(-1.5)", {}, -1},
        {"abs(-3)", {}, 3},
        {"sinc(0)", {}, 1},
        {"sinc(PI / 2)", {}, 2 / pi},
        {"atan2(1, 0)", {}, pi / 2},
        {"atan2(0, -1)", {}, pi},
        {"asin(2)", {}, NaN},
        {"acosh(0.5)", {}, NaN},
        {"acosh(1)", {}, 0},
        {"acosh(-1e30)", {}, NaN},
        {"atanh(1)", {}, INF},
        {"atanh(-1)", {}, -INF},
        {"atanh(2)", {}, NaN},
        {"asinh(-1e10)", {}, -std::log(2e10)},
        {"clamp(5, 0, 1)", {}, 1},
        {"clamp(0.5, 1, 0)", {}, 0},
        {"clamp(x, 0, 1)", {NAN}, NaN},
        {"min(1, 2)", {}, 1},
        {"max(1, 2)", {}, 2},
        {"min(1, x)", {NAN}, 1},
        {"max(1, x)", {NAN}, 1},
        {"min(x, 1)", {NAN}, NaN},
        {"1000000 == 1000001", {}, 1},
        {"1000000 == 1000001.01", {}, 0},
        {"1 == 1.000002", {}, 0},
        {"1 != 1.000002", {}, 1},
        {"0 == 1e-300", {}, 0},
        {"1 >= 1.0000005", {}, 1},
        {"1 > 1.0000005", {}, 0},
        {"1.0000005 <= 1", {}, 1},
        {"1.0000005 < 1", {}, 0},
        {"3 > 2 > 1", {}, 0},
        // Equal infinities compare equal despite their infinite tolerance.
        {"x == y", {INFINITY, INFINITY}, 1},
        {"x != y", {-INFINITY, -INFINITY}, 0},
        {"x >= y", {INFINITY, INFINITY}, 1},
        {"x <= y", {-INFINITY, -INFINITY}, 1},
        {"x == y", {INFINITY, -INFINITY}, 0},
        {"x >= 5", {INFINITY}, 1},
        {"0 < x < 5", {-7}, 1},
        {"0 < x < 5", {70}, 1},
        {"0 < x < 5", {NAN}, 1},
        {"x > 0", {NAN}, 0},
        {"x == x", {NAN}, 0},
        {"x != x", {NAN}, 1},
        {"x || 0", {NAN}, 0},
        {"!x", {NAN}, 1},
        {"!x", {2}, 0},
        {"x * 0", {NAN}, NaN},
        {"x && 1", {-1}, 0},
        {"x && y && 2", {1, 0.5}, 1},
        {"x || y", {0, 3}, 1},
        {"x * (mask > 0)", {4, 1}, 4},
        {"x * (mask > 0)", {4, -1}, 0},
        {"x", {7, 8, 9}, 7},
        {"10 - 4 - 3", {}, 3},
        {"12 / 3 / 2", {}, 2},
        {"2 * 3 / 4", {}, 1.5},
    };
    for (const Case& c : cases) {
        const double result = evalWith(c.text, c.values);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(result)) << c.text << " gave " << result;
        } else {
            EXPECT_DOUBLE_EQ(result, c.expected) << c.text;
        }
    }
}

TEST(PelioMathExpression, SignOfZeroResults)
{
    // round(0) goes through ceil(-0.5) and masking a negative value gives -0.
    EXPECT_TRUE(std::signbit(evalWith("round(0)")));
    EXPECT_TRUE(std::signbit(evalWith("x * (mask > 0)", {-4, -1})));
    EXPECT_TRUE(std::signbit(evalWith("-x", {0})));
    EXPECT_FALSE(std::signbit(evalWith("round(0.2)")));
}

TEST(PelioMathExpression, ChainedComparisonsWarn)
{
    const AString inequality = logOfParse("0 < x < 5", LogLevelEnum::WARNING);
    EXPECT_TRUE(inequality.contains("WARNING: expression '0 < x < 5' will do inequality comparison left to right"))
        << inequality.toStdString();
    // The quoted text runs from before the chain's leading blanks to after its trailing ones.
    const AString equality = logOfParse("(  a == b != c  )", LogLevelEnum::WARNING);
    EXPECT_TRUE(equality.contains("WARNING: expression '  a == b != c  ' will do equality comparison left to right"))
        << equality.toStdString();
    EXPECT_TRUE(logOfParse("a < b", LogLevelEnum::WARNING).isEmpty());
    EXPECT_TRUE(logOfParse("a == b", LogLevelEnum::WARNING).isEmpty());

    const AString finer = logOfParse("x*y+z", LogLevelEnum::FINER);
    EXPECT_TRUE(finer.contains("Finer: parsed 'x*y+z' as '(x * y) + z'")) << finer.toStdString();
}

TEST(PelioMathExpression, HelpText)
{
    const AString help = PelioMathExpression::getExpressionHelpInfo();
    EXPECT_TRUE(help.startsWith("Expressions consist of constants, variables, operators, parentheses, and functions, "
                                "in infix notation, such as 'exp(-x + 3) * scale'.  Variables are strings"));
    EXPECT_TRUE(help.contains("values being compared.\n\nComparison and logical operators"));
    EXPECT_TRUE(help.contains("i.e. '((0 < x) < 5)', which will always return 1"));
    EXPECT_TRUE(help.contains("the expression 'sin x' is an error.\n\nThe following functions are supported:\n\n"
                              "   sin: 1 argument, the sine of the argument (units are radians)\n"));
    EXPECT_TRUE(help.endsWith("   clamp: 3 arguments, clamp(x, low, high) = min(max(x, low), high)\n"));
    const AString functionPart = help.mid(help.indexOf("supported:\n\n") + 12);
    EXPECT_EQ(functionPart.count('\n'), 27);
    EXPECT_EQ(functionPart.count("\n   "), 26);
}

TEST(PelioMathExpression, ParallelEvaluationMatchesSerial)
{
    // One parsed expression read by many threads, each with its own values.
    PelioMathExpression expr("clamp(sin(x) * y ^ 2, -3, 3) + (x > y) - mod(x, 0.7)");
    const int count = 20000;
    std::vector<double> serial(count);
    std::vector<double> parallel(count);
    for (int i = 0; i < count; ++i) {
        serial[i] = expr.evaluate({i * 0.01f, 2.0f - i * 0.001f});
    }
#pragma omp parallel for
    for (int i = 0; i < count; ++i) {
        const std::vector<float> values = {i * 0.01f, 2.0f - i * 0.001f};
        parallel[i] = expr.evaluate(values);
    }
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(serial[i], parallel[i]) << i;
    }
}

namespace {

// Three columns with the values that take the special paths: NaN, infinities, signed zeros,
// exact and near ties between columns, domain edges of the functions, and random values.
std::vector<std::vector<float>> blockColumns()
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> specials = {0.0f,  -0.0f, 1.0f,   -1.0f,  0.5f,   -0.5f,   1.5f,
                                         -2.5f, 2.0f,  1e-30f, 1e30f,  -1e30f, 1e-40f,  3.14159265f,
                                         inf,   -inf,  nan,    0.999f, 1e6f,   -700.0f, 710.0f};
    std::vector<std::vector<float>> columns(3);
    for (const float a : specials) {
        for (const float b : specials) {
            columns[0].push_back(a);
            columns[1].push_back(b);
            columns[2].push_back(a - b);
        }
    }
    std::mt19937 gen(7);
    std::normal_distribution<float> dist(0.0f, 3.0f);
    for (int i = 0; i < 1500; ++i) {
        const float a = dist(gen);
        columns[0].push_back(a);
        // Every third element ties with the first column, exactly or within the comparison slack.
        columns[1].push_back((i % 3 == 0) ? a * (1.0f + 1e-7f * static_cast<float>(i % 5)) : dist(gen));
        columns[2].push_back((i % 4 == 0) ? 0.0f : dist(gen));
    }
    return columns;
}

// Bitwise, so that 0 and -0 differ; any NaN matches any NaN, since which operand's NaN an
// addition passes on is the compiler's choice of operand order, not the expression's.
bool sameBits(const double a, const double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool sameBits(const float a, const float b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof(float)) == 0;
}

} // namespace

TEST(PelioMathExpression, BlockEvaluationIsBitIdenticalToPerElement)
{
    const char* const expressions[] = {
        "x + y - z",
        "x - y - y + 1",
        "x * y / z",
        "x / 0",
        "-x",
        "--x + -0",
        "!x",
        "!!y",
        "x ^ y",
        "-x ^ -2",
        "x || y",
        "x && y || !z",
        "x && y && z",
        "x == y",
        "x != y",
        "x == y != z",
        "x > y",
        "x < y",
        "x >= y",
        "x <= y",
        "x < y >= z",
        "sin(x) + cos(y) + tan(z)",
        "asin(x) + acos(y) + atan(z)",
        "atan2(x, y)",
        "sinh(x) + cosh(y) + tanh(z)",
        "asinh(x)",
        "acosh(y)",
        "atanh(z)",
        "sinc(x)",
        "ln(x) + exp(y)",
        "log(x) + log2(y)",
        "sqrt(x) * abs(y)",
        "floor(x) + ceil(y) + round(z)",
        "round(x * 10) / 10",
        "min(x, y) + max(y, z)",
        "mod(x, y)",
        "mod(x, 0)",
        "clamp(x, y, z)",
        "clamp(round(x * 10) / 10, -1, 1) + mod(y, 0.5)",
        "x * (mask > 0)",
        "exp(-x + 3) * scale",
        "sin(x)^2 + cos(y)^2 - sqrt(abs(x * y))",
        "z * PI - x + y",
        "y",
        "2.5",
        "((x))",
    };
    const auto columns = blockColumns();
    const int64_t count = static_cast<int64_t>(columns[0].size());
    const int64_t blockSizes[] = {1, 7, PelioMathExpression::DEFAULT_BLOCK_SIZE, count + 5};
    const int threadCounts[] = {1, 3, 8};
    const int savedThreads = omp_get_max_threads();
    for (const char* text : expressions) {
        SCOPED_TRACE(text);
        PelioMathExpression expr(text);
        const size_t numVars = expr.getVarNames().size();
        // Variables take the columns in their own order, whatever order the names came in.
        std::vector<const float*> varColumns;
        for (size_t v = 0; v < numVars; ++v) {
            varColumns.push_back(columns[(v + 1) % 3].data());
        }
        std::vector<double> expected(count);
        std::vector<float> values(numVars);
        for (int64_t i = 0; i < count; ++i) {
            for (size_t v = 0; v < numVars; ++v) {
                values[v] = varColumns[v][i];
            }
            expected[i] = expr.evaluate(values);
        }
        for (const int threads : threadCounts) {
            omp_set_num_threads(threads);
            for (const int64_t blockSize : blockSizes) {
                std::vector<double> doubles(count, -123.0);
                std::vector<float> floats(count, -123.0f);
                expr.evaluateBlock(varColumns, count, doubles.data(), true, blockSize);
                expr.evaluateBlock(varColumns, count, floats.data(), blockSize % 2 == 0, blockSize);
                for (int64_t i = 0; i < count; ++i) {
                    ASSERT_TRUE(sameBits(expected[i], doubles[i]))
                        << "element " << i << " threads " << threads << " block " << blockSize << ": " << expected[i]
                        << " vs " << doubles[i];
                    ASSERT_TRUE(sameBits(static_cast<float>(expected[i]), floats[i]))
                        << "element " << i << " threads " << threads << " block " << blockSize;
                }
            }
        }
    }
    omp_set_num_threads(savedThreads);
}

TEST(PelioMathExpression, BlockEvaluationArguments)
{
    PelioMathExpression expr("x + y");
    const std::vector<float> x = {1.0f, 2.0f};
    std::vector<float> out = {7.0f, 7.0f};
    // Nothing to do is not an error, and touches nothing.
    expr.evaluateBlock({x.data(), x.data()}, 0, out.data());
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_THROW(expr.evaluateBlock({x.data()}, 2, out.data()), PelioException);
    EXPECT_THROW(expr.evaluateBlock({x.data(), x.data()}, 2, out.data(), true, 0), PelioException);
    expr.evaluateBlock({x.data(), x.data()}, 2, out.data());
    EXPECT_EQ(out, (std::vector<float>{2.0f, 4.0f}));

    // An expression without variables fills every element.
    PelioMathExpression constant("2 * PI");
    std::vector<double> filled(5, 0.0);
    constant.evaluateBlock({}, 5, filled.data(), true, 2);
    for (const double v : filled) {
        EXPECT_EQ(v, 2 * 3.141592653589793);
    }
}
