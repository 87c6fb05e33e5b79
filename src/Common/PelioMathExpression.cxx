#include "PelioMathExpression.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include "PelioException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

const double NAMED_PI = 3.141592653589793;

bool isNameChar(const QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128) {
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    }
    return c.isLetterOrNumber();
}

bool isDecimalDigit(const QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128) {
        return u >= '0' && u <= '9';
    }
    return c.category() == QChar::Number_DecimalDigit;
}

int32_t functionArgumentCount(const MathFunctionEnum::Enum function)
{
    switch (function) {
    case MathFunctionEnum::ATAN2:
    case MathFunctionEnum::MIN:
    case MathFunctionEnum::MAX:
    case MathFunctionEnum::MOD:
        return 2;
    case MathFunctionEnum::CLAMP:
        return 3;
    case MathFunctionEnum::INVALID:
        return -1;
    default:
        break;
    }
    if (function >= MathFunctionEnum::SIN && function <= MathFunctionEnum::CLAMP) {
        return 1;
    }
    return -1;
}

// Comparisons get a relative slack of one millionth of the smaller magnitude.
inline double comparisonTolerance(const double a, const double b)
{
    const double absA = std::fabs(a);
    const double absB = std::fabs(b);
    const double smaller = (absB < absA) ? absB : absA;
    return static_cast<double>(static_cast<float>(smaller / 1000000.0));
}

inline bool isTrue(const double v)
{
    return v > 0.0;
}

[[noreturn]] void throwParsingProblem()
{
    throw PelioException("parsing problem in PelioMathExpression");
}

// The per-element and the block evaluation share these, so both give the same bits.

inline double notValue(const double x)
{
    return isTrue(x) ? 0.0 : 1.0;
}

inline double subtractValue(const double accum, const double v)
{
    return accum + (-v);
}

inline double equalStep(const double accum, const double b, const bool invert)
{
    const double t = comparisonTolerance(accum, b);
    // Exact equality first: two equal infinities make an infinite tolerance and b - t NaN.
    const bool equal = (accum == b) || ((accum >= b - t) && (b + t >= accum));
    return (equal != invert) ? 1.0 : 0.0;
}

inline double greaterLessStep(const double accum, const double b, const bool invert, const bool inclusive)
{
    bool result;
    if (inclusive) {
        const double t = comparisonTolerance(accum, b);
        result = (accum == b) || (invert ? (b + t >= accum) : (accum >= b - t));
    } else {
        result = invert ? (b > accum) : (accum > b);
    }
    return result ? 1.0 : 0.0;
}

inline double asinhValue(const double x)
{
    // Split by sign so large negative arguments do not cancel.
    const double s = std::sqrt(x * x + 1.0);
    if (x > 0.0) {
        return std::log(x + s);
    }
    return -std::log(s - x);
}

inline double acoshValue(const double x)
{
    // For large negative x the sum below cancels to 0 and would give -inf instead of NaN.
    if (x < 1.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(x + std::sqrt(x * x - 1.0));
}

inline double atanhValue(const double x)
{
    return 0.5 * std::log((x + 1.0) / (1.0 - x));
}

inline double sincValue(const double x)
{
    if (x == 0.0) {
        return 1.0;
    }
    return std::sin(x) / x;
}

inline double roundValue(const double x)
{
    // Halves away from zero; zero itself goes through ceil and comes out as -0.
    if (x > 0.0) {
        return std::floor(x + 0.5);
    }
    return std::ceil(x - 0.5);
}

inline double minValue(const double x, const double y)
{
    return (y < x) ? y : x;
}

inline double maxValue(const double x, const double y)
{
    return (y > x) ? y : x;
}

inline double modValue(const double x, const double y)
{
    if (y == 0.0) {
        return 0.0;
    }
    return x - std::floor(x / y) * y;
}

inline double clampValue(const double x, const double low, const double high)
{
    const double m = (low > x) ? low : x;
    return (high < m) ? high : m;
}

double unaryFunction(const MathFunctionEnum::Enum function, const double x)
{
    switch (function) {
    case MathFunctionEnum::SIN:
        return std::sin(x);
    case MathFunctionEnum::COS:
        return std::cos(x);
    case MathFunctionEnum::TAN:
        return std::tan(x);
    case MathFunctionEnum::ASIN:
        return std::asin(x);
    case MathFunctionEnum::ACOS:
        return std::acos(x);
    case MathFunctionEnum::ATAN:
        return std::atan(x);
    case MathFunctionEnum::SINH:
        return std::sinh(x);
    case MathFunctionEnum::COSH:
        return std::cosh(x);
    case MathFunctionEnum::TANH:
        return std::tanh(x);
    case MathFunctionEnum::ASINH:
        return asinhValue(x);
    case MathFunctionEnum::ACOSH:
        return acoshValue(x);
    case MathFunctionEnum::ATANH:
        return atanhValue(x);
    case MathFunctionEnum::SINC:
        return sincValue(x);
    case MathFunctionEnum::LN:
        return std::log(x);
    case MathFunctionEnum::EXP:
        return std::exp(x);
    case MathFunctionEnum::LOG:
        return std::log10(x);
    case MathFunctionEnum::LOG2:
        return std::log2(x);
    case MathFunctionEnum::SQRT:
        return std::sqrt(x);
    case MathFunctionEnum::ABS:
        return std::fabs(x);
    case MathFunctionEnum::FLOOR:
        return std::floor(x);
    case MathFunctionEnum::ROUND:
        return roundValue(x);
    case MathFunctionEnum::CEIL:
        return std::ceil(x);
    default:
        break;
    }
    throwParsingProblem();
}

double binaryFunction(const MathFunctionEnum::Enum function, const double x, const double y)
{
    switch (function) {
    case MathFunctionEnum::ATAN2:
        return std::atan2(x, y);
    case MathFunctionEnum::MIN:
        return minValue(x, y);
    case MathFunctionEnum::MAX:
        return maxValue(x, y);
    case MathFunctionEnum::MOD:
        return modValue(x, y);
    default:
        break;
    }
    throwParsingProblem();
}

} // namespace

PelioMathExpression::PelioMathExpression(const AString& expression)
{
    m_input = expression;
    m_position = 0;
    m_end = static_cast<int32_t>(m_input.size());
    m_root = orExpr();
    if (skipWhitespace()) {
        throw PelioException("extra characters on end of expression: '" + m_input.mid(m_position) + "'");
    }
    PelioLogFiner("parsed '" + m_input + "' as '" + toString() + "'");
    compileBlockProgram();
}

PelioMathExpression::~PelioMathExpression() {}

std::vector<AString> PelioMathExpression::getVarNames() const
{
    std::vector<AString> names(m_varNames.size());
    for (const auto& entry : m_varNames) {
        names[entry.second] = entry.first;
    }
    return names;
}

bool PelioMathExpression::getNamedConstant(const AString& name, double& valueOut)
{
    if (name == "PI") {
        valueOut = NAMED_PI;
        return true;
    }
    return false;
}

bool PelioMathExpression::isFuncNamePattern(const AString& name)
{
    if (name.isEmpty()) {
        return false;
    }
    bool allDigits = true;
    for (const QChar c : name) {
        if (!isNameChar(c)) {
            return false;
        }
        if (!isDecimalDigit(c)) {
            allDigits = false;
        }
    }
    return !allDigits;
}

bool PelioMathExpression::skipWhitespace()
{
    while (m_position < m_end && m_input.at(m_position).isSpace()) {
        ++m_position;
    }
    return m_position < m_end;
}

bool PelioMathExpression::accept(const QChar c)
{
    if (skipWhitespace() && m_input.at(m_position) == c) {
        ++m_position;
        return true;
    }
    return false;
}

void PelioMathExpression::expect(const QChar c, const int32_t startPos)
{
    if (!skipWhitespace()) {
        throw PelioException("unexpected end of expression while parsing '" + m_input.mid(startPos) + "', expected '" +
                             AString(c) + "'");
    }
    if (m_input.at(m_position) != c) {
        throw PelioException("expected '" + AString(c) + "', got '" + AString(m_input.at(m_position)) +
                             "' while parsing expression '" + m_input.mid(startPos, m_position - startPos + 1) + "'");
    }
    ++m_position;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::orExpr()
{
    const int32_t start = m_position;
    PelioPointer<MathNode> first = andExpr();
    if (!accept('|')) {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::OR));
    node->m_arguments.push_back(first);
    do {
        expect('|', start);
        node->m_arguments.push_back(andExpr());
    } while (accept('|'));
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::andExpr()
{
    const int32_t start = m_position;
    PelioPointer<MathNode> first = equalExpr();
    if (!accept('&')) {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::AND));
    node->m_arguments.push_back(first);
    do {
        expect('&', start);
        node->m_arguments.push_back(equalExpr());
    } while (accept('&'));
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::equalExpr()
{
    const int32_t start = m_position;
    PelioPointer<MathNode> first = greaterLessExpr();
    bool notEqual = false;
    if (accept('=')) {
        notEqual = false;
    } else if (accept('!')) {
        notEqual = true;
    } else {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::EQUAL));
    node->m_arguments.push_back(first);
    node->m_invert.push_back(false);
    node->m_inclusive.push_back(false);
    while (true) {
        expect('=', start);
        node->m_arguments.push_back(greaterLessExpr());
        node->m_invert.push_back(notEqual);
        node->m_inclusive.push_back(false);
        if (accept('=')) {
            notEqual = false;
        } else if (accept('!')) {
            notEqual = true;
        } else {
            break;
        }
    }
    if (node->m_arguments.size() > 2) {
        PelioLogWarning("expression '" + m_input.mid(start, m_position - start) +
                        "' will do equality comparison left to right");
    }
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::greaterLessExpr()
{
    const int32_t start = m_position;
    PelioPointer<MathNode> first = addSubExpr();
    bool less = false;
    if (accept('>')) {
        less = false;
    } else if (accept('<')) {
        less = true;
    } else {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::GREATERLESS));
    node->m_arguments.push_back(first);
    node->m_invert.push_back(false);
    node->m_inclusive.push_back(false);
    while (true) {
        const bool orEqual = accept('=');
        node->m_arguments.push_back(addSubExpr());
        node->m_invert.push_back(less);
        node->m_inclusive.push_back(orEqual);
        if (accept('>')) {
            less = false;
        } else if (accept('<')) {
            less = true;
        } else {
            break;
        }
    }
    if (node->m_arguments.size() > 2) {
        PelioLogWarning("expression '" + m_input.mid(start, m_position - start) +
                        "' will do inequality comparison left to right");
    }
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::addSubExpr()
{
    PelioPointer<MathNode> first = multDivExpr();
    bool subtract = false;
    if (accept('+')) {
        subtract = false;
    } else if (accept('-')) {
        subtract = true;
    } else {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::ADDSUB));
    node->m_arguments.push_back(first);
    node->m_invert.push_back(false);
    node->m_inclusive.push_back(false);
    while (true) {
        node->m_arguments.push_back(multDivExpr());
        node->m_invert.push_back(subtract);
        node->m_inclusive.push_back(false);
        if (accept('+')) {
            subtract = false;
        } else if (accept('-')) {
            subtract = true;
        } else {
            break;
        }
    }
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::multDivExpr()
{
    PelioPointer<MathNode> first = unaryExpr();
    bool divide = false;
    if (accept('*')) {
        divide = false;
    } else if (accept('/')) {
        divide = true;
    } else {
        return first;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::MULTDIV));
    node->m_arguments.push_back(first);
    node->m_invert.push_back(false);
    node->m_inclusive.push_back(false);
    while (true) {
        node->m_arguments.push_back(unaryExpr());
        node->m_invert.push_back(divide);
        node->m_inclusive.push_back(false);
        if (accept('*')) {
            divide = false;
        } else if (accept('/')) {
            divide = true;
        } else {
            break;
        }
    }
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::unaryExpr()
{
    if (accept('-')) {
        PelioPointer<MathNode> node(new MathNode(MathNode::NEGATE));
        node->m_arguments.push_back(unaryExpr());
        return node;
    }
    if (accept('!')) {
        PelioPointer<MathNode> node(new MathNode(MathNode::NOT));
        node->m_arguments.push_back(unaryExpr());
        return node;
    }
    if (accept('+')) {
        return unaryExpr();
    }
    return powExpr();
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::powExpr()
{
    PelioPointer<MathNode> base = funcExpr();
    if (!accept('^')) {
        return base;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::POW));
    node->m_arguments.push_back(base);
    node->m_arguments.push_back(unaryExpr());
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::funcExpr()
{
    const int32_t start = m_position;
    skipWhitespace();
    if (accept('(')) {
        PelioPointer<MathNode> inner = orExpr();
        expect(')', start);
        return inner;
    }
    const int32_t parenPos = static_cast<int32_t>(m_input.indexOf(QChar('('), m_position));
    if (parenPos >= 0) {
        const AString name = m_input.mid(m_position, parenPos - m_position).trimmed();
        if (isFuncNamePattern(name)) {
            bool valid = false;
            const MathFunctionEnum::Enum function = MathFunctionEnum::fromName(name, &valid);
            if (!valid) {
                throw PelioException("expression contains unknown function name '" + name + "'");
            }
            PelioPointer<MathNode> node(new MathNode(MathNode::FUNC));
            node->m_function = function;
            m_position = parenPos + 1;
            if (!accept(')')) {
                node->m_arguments.push_back(orExpr());
                while (accept(',')) {
                    node->m_arguments.push_back(orExpr());
                }
                expect(')', start);
            }
            const int32_t expected = functionArgumentCount(function);
            const int32_t given = static_cast<int32_t>(node->m_arguments.size());
            if (given != expected) {
                throw PelioException("function '" + MathFunctionEnum::toName(function) + "' takes " +
                                     AString::number(expected) + " argument(s), but was given " +
                                     AString::number(given) + ": '" + m_input.mid(start, m_position - start) + "'");
            }
            return node;
        }
    }
    return terminal();
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::terminal()
{
    PelioPointer<MathNode> literal = tryLiteral();
    if (literal.getPointer() != nullptr) {
        return literal;
    }
    if (!skipWhitespace()) {
        throw PelioException("unexpected end of expression, expected operand");
    }
    int32_t runEnd = m_position;
    bool allDigits = true;
    while (runEnd < m_end && isNameChar(m_input.at(runEnd))) {
        if (!isDecimalDigit(m_input.at(runEnd))) {
            allDigits = false;
        }
        ++runEnd;
    }
    if (runEnd == m_position) {
        throw PelioException("unexpected character '" + AString(m_input.at(m_position)) + "' at beginning of operand");
    }
    const AString run = m_input.mid(m_position, runEnd - m_position);
    if (allDigits) {
        throw PelioException("error parsing literal value beginning with '" + run + "'");
    }
    m_position = runEnd;
    if (run == "PI") {
        PelioPointer<MathNode> node(new MathNode(MathNode::CONST));
        node->m_constName = run;
        node->m_constVal = NAMED_PI;
        return node;
    }
    PelioPointer<MathNode> node(new MathNode(MathNode::VAR));
    auto iter = m_varNames.find(run);
    if (iter == m_varNames.end()) {
        const int32_t index = static_cast<int32_t>(m_varNames.size());
        m_varNames.insert(std::make_pair(run, index));
        node->m_varIndex = index;
    } else {
        node->m_varIndex = iter->second;
    }
    return node;
}

PelioPointer<PelioMathExpression::MathNode> PelioMathExpression::tryLiteral()
{
    if (!skipWhitespace()) {
        throw PelioException("unexpected end of expression, expected operand");
    }
    const int32_t start = m_position;
    int32_t scan = start;
    bool seenDot = false;
    bool seenExponent = false;
    while (scan < m_end) {
        const QChar c = m_input.at(scan);
        if (isDecimalDigit(c)) {
            ++scan;
        } else if (c == '.') {
            if (seenDot) {
                throw PelioException("multiple '.' characters in literal: '" + m_input.mid(start, scan - start + 1) +
                                     "'");
            }
            seenDot = true;
            ++scan;
        } else if (c == 'e' || c == 'E') {
            if (seenExponent) {
                return PelioPointer<MathNode>();
            }
            seenExponent = true;
            ++scan;
            if (scan < m_end && (m_input.at(scan) == '+' || m_input.at(scan) == '-')) {
                ++scan;
            }
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = m_input.mid(start, scan - start).toDouble(&ok);
    if (!ok) {
        return PelioPointer<MathNode>();
    }
    m_position = scan;
    PelioPointer<MathNode> node(new MathNode(MathNode::CONST));
    node->m_constVal = value;
    return node;
}

double PelioMathExpression::evaluate(const std::vector<float>& values) const
{
    return m_root->eval(values);
}

AString PelioMathExpression::toString() const
{
    return m_root->toString(getVarNames(), false);
}

double PelioMathExpression::MathNode::eval(const std::vector<float>& values) const
{
    switch (m_type) {
    case CONST:
        return m_constVal;
    case VAR:
        return static_cast<double>(values[m_varIndex]);
    case NEGATE:
        return -m_arguments[0]->eval(values);
    case NOT:
        return notValue(m_arguments[0]->eval(values));
    case POW:
        return std::pow(m_arguments[0]->eval(values), m_arguments[1]->eval(values));
    case OR:
        for (const auto& arg : m_arguments) {
            if (isTrue(arg->eval(values))) {
                return 1.0;
            }
        }
        return 0.0;
    case AND:
        for (const auto& arg : m_arguments) {
            if (!isTrue(arg->eval(values))) {
                return 0.0;
            }
        }
        return 1.0;
    case ADDSUB: {
        const size_t count = m_arguments.size();
        double accum = m_arguments[0]->eval(values);
        for (size_t i = 1; i < count; ++i) {
            const double v = m_arguments[i]->eval(values);
            accum = m_invert[i] ? subtractValue(accum, v) : accum + v;
        }
        return accum;
    }
    case MULTDIV: {
        const size_t count = m_arguments.size();
        double accum = m_arguments[0]->eval(values);
        for (size_t i = 1; i < count; ++i) {
            const double v = m_arguments[i]->eval(values);
            if (m_invert[i]) {
                accum = accum / v;
            } else {
                accum = accum * v;
            }
        }
        return accum;
    }
    case EQUAL: {
        const size_t count = m_arguments.size();
        double accum = m_arguments[0]->eval(values);
        for (size_t i = 1; i < count; ++i) {
            accum = equalStep(accum, m_arguments[i]->eval(values), m_invert[i]);
        }
        return accum;
    }
    case GREATERLESS: {
        const size_t count = m_arguments.size();
        double accum = m_arguments[0]->eval(values);
        for (size_t i = 1; i < count; ++i) {
            accum = greaterLessStep(accum, m_arguments[i]->eval(values), m_invert[i], m_inclusive[i]);
        }
        return accum;
    }
    case FUNC:
        break;
    case INVALID:
    default:
        throwParsingProblem();
    }

    const double x = m_arguments[0]->eval(values);
    switch (functionArgumentCount(m_function)) {
    case 1:
        return unaryFunction(m_function, x);
    case 2:
        return binaryFunction(m_function, x, m_arguments[1]->eval(values));
    case 3:
        return clampValue(x, m_arguments[1]->eval(values), m_arguments[2]->eval(values));
    default:
        break;
    }
    throwParsingProblem();
}

/// The tree flattened into steps that each run over a whole block of elements held in
/// registers (arrays of one value per element of the block). Every step calls the very same
/// scalar helpers as MathNode::eval, so results do not depend on the way of evaluating.
struct PelioMathExpression::BlockProgram
{
    enum class Op
    {
        NEGATE,
        NOT,
        POW,
        OR,
        AND,
        ADD,
        SUBTRACT,
        MULTIPLY,
        DIVIDE,
        EQUAL,
        GREATERLESS,
        UNARY,
        BINARY,
        CLAMP,
        INVALID
    };

    struct Step
    {
        Op m_op;
        int32_t m_out;
        int32_t m_a;
        int32_t m_b;
        int32_t m_c;
        MathFunctionEnum::Enum m_function;
        bool m_invert;
        bool m_inclusive;
    };

    std::vector<Step> m_steps;
    std::vector<std::pair<int32_t, double>> m_constants;  // register, value: filled once per thread
    std::vector<std::pair<int32_t, int32_t>> m_variables; // register, variable index: loaded per block
    int32_t m_numRegisters = 0;
    int32_t m_result = 0;

    void collectLeaves(const MathNode& node);
    int32_t findVariable(const int32_t varIndex) const;
    int32_t findConstant(const double value) const;
    int32_t compile(const MathNode& node, const int32_t freeRegister);
    void addStep(const Op op, const int32_t out, const int32_t a, const int32_t b = 0, const int32_t c = 0,
                 const MathFunctionEnum::Enum function = MathFunctionEnum::INVALID, const bool invert = false,
                 const bool inclusive = false)
    {
        m_steps.push_back(Step{op, out, a, b, c, function, invert, inclusive});
        m_numRegisters = std::max(m_numRegisters, out + 1);
    }
    void run(const float* const* columns, const int64_t start, const int64_t n, double* registers,
             const int64_t stride) const;
};

// Variables and constants live in registers of their own, numbered below the temporaries.
void PelioMathExpression::BlockProgram::collectLeaves(const MathNode& node)
{
    const int32_t reg = static_cast<int32_t>(m_constants.size() + m_variables.size());
    if (node.m_type == MathNode::VAR) {
        if (findVariable(node.m_varIndex) < 0) {
            m_variables.emplace_back(reg, node.m_varIndex);
        }
    } else if (node.m_type == MathNode::CONST) {
        if (findConstant(node.m_constVal) < 0) {
            m_constants.emplace_back(reg, node.m_constVal);
        }
    }
    for (const auto& arg : node.m_arguments) {
        collectLeaves(*arg);
    }
}

int32_t PelioMathExpression::BlockProgram::findVariable(const int32_t varIndex) const
{
    for (const auto& entry : m_variables) {
        if (entry.second == varIndex) {
            return entry.first;
        }
    }
    return -1;
}

int32_t PelioMathExpression::BlockProgram::findConstant(const double value) const
{
    for (const auto& entry : m_constants) {
        // Bitwise, so that 0 and -0 keep registers of their own.
        if (std::memcmp(&entry.second, &value, sizeof(double)) == 0) {
            return entry.first;
        }
    }
    return -1;
}

// Leaves the node's value in freeRegister (or in the dedicated register of a variable or
// constant) using only registers from freeRegister up.
int32_t PelioMathExpression::BlockProgram::compile(const MathNode& node, const int32_t freeRegister)
{
    const int32_t t = freeRegister;
    auto next = [t](const int32_t used) { return (used == t) ? t + 1 : t; };
    switch (node.m_type) {
    case MathNode::VAR:
        return findVariable(node.m_varIndex);
    case MathNode::CONST:
        return findConstant(node.m_constVal);
    case MathNode::NEGATE:
    case MathNode::NOT: {
        const int32_t a = compile(*node.m_arguments[0], t);
        addStep(node.m_type == MathNode::NEGATE ? Op::NEGATE : Op::NOT, t, a);
        return t;
    }
    case MathNode::POW: {
        const int32_t a = compile(*node.m_arguments[0], t);
        const int32_t b = compile(*node.m_arguments[1], next(a));
        addStep(Op::POW, t, a, b);
        return t;
    }
    case MathNode::OR:
    case MathNode::AND:
    case MathNode::ADDSUB:
    case MathNode::MULTDIV:
    case MathNode::EQUAL:
    case MathNode::GREATERLESS: {
        int32_t accum = compile(*node.m_arguments[0], t);
        for (size_t i = 1; i < node.m_arguments.size(); ++i) {
            const int32_t v = compile(*node.m_arguments[i], next(accum));
            const bool invert = (i < node.m_invert.size()) && node.m_invert[i];
            const bool inclusive = (i < node.m_inclusive.size()) && node.m_inclusive[i];
            Op op = Op::INVALID;
            switch (node.m_type) {
            case MathNode::OR:
                op = Op::OR;
                break;
            case MathNode::AND:
                op = Op::AND;
                break;
            case MathNode::ADDSUB:
                op = invert ? Op::SUBTRACT : Op::ADD;
                break;
            case MathNode::MULTDIV:
                op = invert ? Op::DIVIDE : Op::MULTIPLY;
                break;
            case MathNode::EQUAL:
                op = Op::EQUAL;
                break;
            default:
                op = Op::GREATERLESS;
                break;
            }
            addStep(op, t, accum, v, 0, MathFunctionEnum::INVALID, invert, inclusive);
            accum = t;
        }
        return accum;
    }
    case MathNode::FUNC: {
        const int32_t numArgs = functionArgumentCount(node.m_function);
        if (numArgs < 1 || numArgs != static_cast<int32_t>(node.m_arguments.size())) {
            break;
        }
        int32_t regs[3] = {0, 0, 0};
        int32_t free = t;
        for (int32_t i = 0; i < numArgs; ++i) {
            regs[i] = compile(*node.m_arguments[i], free);
            if (regs[i] == free) {
                ++free;
            }
        }
        const Op op = (numArgs == 1) ? Op::UNARY : ((numArgs == 2) ? Op::BINARY : Op::CLAMP);
        addStep(op, t, regs[0], regs[1], regs[2], node.m_function);
        return t;
    }
    case MathNode::INVALID:
    default:
        break;
    }
    // Evaluating this node throws, as the per-element evaluation does.
    addStep(Op::INVALID, t, t);
    return t;
}

namespace {

template <typename F> inline void map1(double* out, const double* a, const int64_t n, F f)
{
    for (int64_t i = 0; i < n; ++i) {
        out[i] = f(a[i]);
    }
}

template <typename F> inline void map2(double* out, const double* a, const double* b, const int64_t n, F f)
{
    for (int64_t i = 0; i < n; ++i) {
        out[i] = f(a[i], b[i]);
    }
}

void runUnary(const MathFunctionEnum::Enum function, double* out, const double* a, const int64_t n)
{
    // One loop per function so the switch stays out of the element loop.
    switch (function) {
    case MathFunctionEnum::SIN:
        map1(out, a, n, [](double x) { return std::sin(x); });
        return;
    case MathFunctionEnum::COS:
        map1(out, a, n, [](double x) { return std::cos(x); });
        return;
    case MathFunctionEnum::TAN:
        map1(out, a, n, [](double x) { return std::tan(x); });
        return;
    case MathFunctionEnum::ASIN:
        map1(out, a, n, [](double x) { return std::asin(x); });
        return;
    case MathFunctionEnum::ACOS:
        map1(out, a, n, [](double x) { return std::acos(x); });
        return;
    case MathFunctionEnum::ATAN:
        map1(out, a, n, [](double x) { return std::atan(x); });
        return;
    case MathFunctionEnum::SINH:
        map1(out, a, n, [](double x) { return std::sinh(x); });
        return;
    case MathFunctionEnum::COSH:
        map1(out, a, n, [](double x) { return std::cosh(x); });
        return;
    case MathFunctionEnum::TANH:
        map1(out, a, n, [](double x) { return std::tanh(x); });
        return;
    case MathFunctionEnum::ASINH:
        map1(out, a, n, [](double x) { return asinhValue(x); });
        return;
    case MathFunctionEnum::ACOSH:
        map1(out, a, n, [](double x) { return acoshValue(x); });
        return;
    case MathFunctionEnum::ATANH:
        map1(out, a, n, [](double x) { return atanhValue(x); });
        return;
    case MathFunctionEnum::SINC:
        map1(out, a, n, [](double x) { return sincValue(x); });
        return;
    case MathFunctionEnum::LN:
        map1(out, a, n, [](double x) { return std::log(x); });
        return;
    case MathFunctionEnum::EXP:
        map1(out, a, n, [](double x) { return std::exp(x); });
        return;
    case MathFunctionEnum::LOG:
        map1(out, a, n, [](double x) { return std::log10(x); });
        return;
    case MathFunctionEnum::LOG2:
        map1(out, a, n, [](double x) { return std::log2(x); });
        return;
    case MathFunctionEnum::SQRT:
        map1(out, a, n, [](double x) { return std::sqrt(x); });
        return;
    case MathFunctionEnum::ABS:
        map1(out, a, n, [](double x) { return std::fabs(x); });
        return;
    case MathFunctionEnum::FLOOR:
        map1(out, a, n, [](double x) { return std::floor(x); });
        return;
    case MathFunctionEnum::ROUND:
        map1(out, a, n, [](double x) { return roundValue(x); });
        return;
    case MathFunctionEnum::CEIL:
        map1(out, a, n, [](double x) { return std::ceil(x); });
        return;
    default:
        break;
    }
    throwParsingProblem();
}

void runBinary(const MathFunctionEnum::Enum function, double* out, const double* a, const double* b, const int64_t n)
{
    switch (function) {
    case MathFunctionEnum::ATAN2:
        map2(out, a, b, n, [](double x, double y) { return std::atan2(x, y); });
        return;
    case MathFunctionEnum::MIN:
        map2(out, a, b, n, [](double x, double y) { return minValue(x, y); });
        return;
    case MathFunctionEnum::MAX:
        map2(out, a, b, n, [](double x, double y) { return maxValue(x, y); });
        return;
    case MathFunctionEnum::MOD:
        map2(out, a, b, n, [](double x, double y) { return modValue(x, y); });
        return;
    default:
        break;
    }
    throwParsingProblem();
}

void runGreaterLess(const bool invert, const bool inclusive, double* out, const double* a, const double* b,
                    const int64_t n)
{
    // Literal flags let each loop inline its own comparison.
    if (inclusive) {
        if (invert) {
            map2(out, a, b, n, [](double x, double y) { return greaterLessStep(x, y, true, true); });
        } else {
            map2(out, a, b, n, [](double x, double y) { return greaterLessStep(x, y, false, true); });
        }
    } else if (invert) {
        map2(out, a, b, n, [](double x, double y) { return greaterLessStep(x, y, true, false); });
    } else {
        map2(out, a, b, n, [](double x, double y) { return greaterLessStep(x, y, false, false); });
    }
}

} // namespace

void PelioMathExpression::BlockProgram::run(const float* const* columns, const int64_t start, const int64_t n,
                                            double* registers, const int64_t stride) const
{
    for (const auto& entry : m_variables) {
        double* out = registers + entry.first * stride;
        const float* in = columns[entry.second] + start;
        for (int64_t i = 0; i < n; ++i) {
            out[i] = static_cast<double>(in[i]);
        }
    }
    for (const Step& step : m_steps) {
        double* out = registers + step.m_out * stride;
        const double* a = registers + step.m_a * stride;
        const double* b = registers + step.m_b * stride;
        switch (step.m_op) {
        case Op::NEGATE:
            map1(out, a, n, [](double x) { return -x; });
            break;
        case Op::NOT:
            map1(out, a, n, [](double x) { return notValue(x); });
            break;
        case Op::POW:
            map2(out, a, b, n, [](double x, double y) { return std::pow(x, y); });
            break;
        case Op::OR:
            map2(out, a, b, n, [](double x, double y) { return (isTrue(x) || isTrue(y)) ? 1.0 : 0.0; });
            break;
        case Op::AND:
            map2(out, a, b, n, [](double x, double y) { return (isTrue(x) && isTrue(y)) ? 1.0 : 0.0; });
            break;
        case Op::ADD:
            map2(out, a, b, n, [](double x, double y) { return x + y; });
            break;
        case Op::SUBTRACT:
            map2(out, a, b, n, [](double x, double y) { return subtractValue(x, y); });
            break;
        case Op::MULTIPLY:
            map2(out, a, b, n, [](double x, double y) { return x * y; });
            break;
        case Op::DIVIDE:
            map2(out, a, b, n, [](double x, double y) { return x / y; });
            break;
        case Op::EQUAL:
            if (step.m_invert) {
                map2(out, a, b, n, [](double x, double y) { return equalStep(x, y, true); });
            } else {
                map2(out, a, b, n, [](double x, double y) { return equalStep(x, y, false); });
            }
            break;
        case Op::GREATERLESS:
            runGreaterLess(step.m_invert, step.m_inclusive, out, a, b, n);
            break;
        case Op::UNARY:
            runUnary(step.m_function, out, a, n);
            break;
        case Op::BINARY:
            runBinary(step.m_function, out, a, b, n);
            break;
        case Op::CLAMP: {
            const double* c = registers + step.m_c * stride;
            for (int64_t i = 0; i < n; ++i) {
                out[i] = clampValue(a[i], b[i], c[i]);
            }
            break;
        }
        case Op::INVALID:
        default:
            throwParsingProblem();
        }
    }
}

void PelioMathExpression::compileBlockProgram()
{
    std::unique_ptr<BlockProgram> program(new BlockProgram());
    program->collectLeaves(*m_root);
    const int32_t numDedicated = static_cast<int32_t>(program->m_constants.size() + program->m_variables.size());
    program->m_numRegisters = numDedicated;
    program->m_result = program->compile(*m_root, numDedicated);
    m_blockProgram = std::move(program);
}

template <typename OutT>
void PelioMathExpression::evaluateBlockImpl(const std::vector<const float*>& variableColumns, const int64_t count,
                                            OutT* out, const bool allowParallel, const int64_t blockSize) const
{
    if (count <= 0) {
        return;
    }
    if (blockSize <= 0) {
        throw PelioException("block size for expression evaluation must be positive, got " +
                             AString::number(blockSize));
    }
    if (variableColumns.size() < m_varNames.size()) {
        throw PelioException("expression '" + m_input + "' uses " + AString::number(m_varNames.size()) +
                             " variable(s), but only " + AString::number(variableColumns.size()) +
                             " column(s) of values were given");
    }
    const BlockProgram& program = *m_blockProgram;
    const int64_t stride = std::min(blockSize, count);
    const int64_t numBlocks = (count + stride - 1) / stride;
    const float* const* columns = variableColumns.data();
    std::atomic<bool> failed(false);
    std::exception_ptr firstError;
#pragma omp parallel if (allowParallel && numBlocks > 1)
    {
        std::vector<double> registers;
        try {
            registers.resize(static_cast<size_t>(program.m_numRegisters) * stride);
            for (const auto& entry : program.m_constants) {
                std::fill_n(registers.data() + entry.first * stride, stride, entry.second);
            }
        } catch (...) {
#pragma omp critical(PelioMathExpressionBlockError)
            if (!firstError) {
                firstError = std::current_exception();
            }
            failed = true;
        }
#pragma omp for schedule(static)
        for (int64_t block = 0; block < numBlocks; ++block) {
            if (failed) {
                continue;
            }
            try {
                const int64_t start = block * stride;
                const int64_t n = std::min(stride, count - start);
                program.run(columns, start, n, registers.data(), stride);
                const double* result = registers.data() + program.m_result * stride;
                OutT* dest = out + start;
                for (int64_t i = 0; i < n; ++i) {
                    dest[i] = static_cast<OutT>(result[i]);
                }
            } catch (...) {
#pragma omp critical(PelioMathExpressionBlockError)
                if (!firstError) {
                    firstError = std::current_exception();
                }
                failed = true;
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void PelioMathExpression::evaluateBlock(const std::vector<const float*>& variableColumns, const int64_t count,
                                        float* out, const bool allowParallel, const int64_t blockSize) const
{
    evaluateBlockImpl(variableColumns, count, out, allowParallel, blockSize);
}

void PelioMathExpression::evaluateBlock(const std::vector<const float*>& variableColumns, const int64_t count,
                                        double* out, const bool allowParallel, const int64_t blockSize) const
{
    evaluateBlockImpl(variableColumns, count, out, allowParallel, blockSize);
}

AString PelioMathExpression::MathNode::toString(const std::vector<AString>& varNames, const bool addParens) const
{
    AString text;
    bool enclose = addParens;
    switch (m_type) {
    case CONST:
        if (!m_constName.isEmpty()) {
            return m_constName;
        }
        return AString::number(m_constVal, 'g', 15);
    case VAR:
        return varNames[m_varIndex];
    case FUNC: {
        text = MathFunctionEnum::toName(m_function) + "(";
        for (size_t i = 0; i < m_arguments.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            text += m_arguments[i]->toString(varNames, false);
        }
        return text + ")";
    }
    case NOT:
        text = "!" + m_arguments[0]->toString(varNames, true);
        break;
    case NEGATE:
        text = "-" + m_arguments[0]->toString(varNames, true);
        break;
    case POW:
        text = m_arguments[0]->toString(varNames, true) + "^" + m_arguments[1]->toString(varNames, true);
        break;
    case OR:
    case AND:
    case EQUAL:
    case GREATERLESS:
    case ADDSUB:
    case MULTDIV: {
        text = m_arguments[0]->toString(varNames, true);
        for (size_t i = 1; i < m_arguments.size(); ++i) {
            const bool invert = (i < m_invert.size()) && m_invert[i];
            const bool inclusive = (i < m_inclusive.size()) && m_inclusive[i];
            switch (m_type) {
            case OR:
                text += " || ";
                break;
            case AND:
                text += " && ";
                break;
            case EQUAL:
                text += invert ? " != " : " == ";
                break;
            case GREATERLESS:
                if (invert) {
                    text += inclusive ? " <= " : " < ";
                } else {
                    text += inclusive ? " >= " : " > ";
                }
                break;
            case ADDSUB:
                text += invert ? " - " : " + ";
                break;
            default:
                text += invert ? " / " : " * ";
                break;
            }
            text += m_arguments[i]->toString(varNames, true);
        }
        break;
    }
    case INVALID:
    default:
        throw PelioException("parsing problem in PelioMathExpression");
    }
    if (enclose) {
        return "(" + text + ")";
    }
    return text;
}

AString PelioMathExpression::getExpressionHelpInfo()
{
    AString help =
        AString(
            "Expressions consist of constants, variables, operators, parentheses, and functions, in infix notation, "
            "such as 'exp(-x + 3) * scale'.  ") +
        "Variables are strings of any length, using the characters a-z, A-Z, 0-9, and _, but may not take the name of "
        "a named constant.  " +
        "Currently, there is only one named constant, PI.  " +
        "The operators are +, -, *, /, ^, >, <, >=, <=, ==, !=, !, &&, ||.  " +
        "These behave as in C, except that ^ is exponentiation, i.e. pow(x, y), and takes higher precedence than other "
        "binary operators (also, '-3^-4^-5' means '-(3^(-(4^-5)))').  " +
        "The <=, >=, ==, and != operators are given a small amount of wiggle room, equal to one millionth of the "
        "smaller of the absolute values of the values being compared.\n\n" +
        "Comparison and logical operators return 0 or 1, you can do masking with expressions like 'x * (mask > 0)'.  " +
        "For all logical operators, an input is considered true iff it is greater than 0.  " +
        "The expression '0 < x < 5' is not syntactically wrong, but it will NOT do what is desired, because it is "
        "evaluated left to right, i.e. '((0 < x) < 5)', " +
        "which will always return 1, as both possible results of a comparison are less than 5.  A warning is "
        "generated if an expression of this type is detected.  " +
        "Use something like 'x > 0 && x < 5' to get the desired behavior.\n\n" +
        "Whitespace between elements is ignored, ' sin ( 2 * x ) ' is equivalent to 'sin(2*x)', but 's in(2*x)' is "
        "an error.  " +
        "Implied multiplication is not allowed, the expression '2x' will be parsed as a variable.  " +
        "Parentheses are (), do not use [] or {}.  " +
        "Functions require parentheses, the expression 'sin x' is an error.\n\n" +
        "The following functions are supported:\n\n";
    std::vector<MathFunctionEnum::Enum> functions;
    MathFunctionEnum::getAllEnums(functions);
    for (const MathFunctionEnum::Enum f : functions) {
        help += "   " + MathFunctionEnum::toName(f) + ": " + MathFunctionEnum::toExplanation(f) + "\n";
    }
    return help;
}
