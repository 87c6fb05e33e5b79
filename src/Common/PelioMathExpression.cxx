#include "PelioMathExpression.h"

#include <cmath>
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
        return isTrue(m_arguments[0]->eval(values)) ? 0.0 : 1.0;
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
            accum = accum + (m_invert[i] ? -v : v);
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
            const double b = m_arguments[i]->eval(values);
            const double t = comparisonTolerance(accum, b);
            // Exact equality first: two equal infinities make an infinite tolerance and b - t NaN.
            const bool equal = (accum == b) || ((accum >= b - t) && (b + t >= accum));
            accum = (equal != m_invert[i]) ? 1.0 : 0.0;
        }
        return accum;
    }
    case GREATERLESS: {
        const size_t count = m_arguments.size();
        double accum = m_arguments[0]->eval(values);
        for (size_t i = 1; i < count; ++i) {
            const double b = m_arguments[i]->eval(values);
            bool result;
            if (m_inclusive[i]) {
                const double t = comparisonTolerance(accum, b);
                result = (accum == b) || (m_invert[i] ? (b + t >= accum) : (accum >= b - t));
            } else {
                result = m_invert[i] ? (b > accum) : (accum > b);
            }
            accum = result ? 1.0 : 0.0;
        }
        return accum;
    }
    case FUNC:
        break;
    case INVALID:
    default:
        throw PelioException("parsing problem in PelioMathExpression");
    }

    const double x = m_arguments[0]->eval(values);
    switch (m_function) {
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
    case MathFunctionEnum::ATAN2:
        return std::atan2(x, m_arguments[1]->eval(values));
    case MathFunctionEnum::SINH:
        return std::sinh(x);
    case MathFunctionEnum::COSH:
        return std::cosh(x);
    case MathFunctionEnum::TANH:
        return std::tanh(x);
    case MathFunctionEnum::ASINH: {
        // Split by sign so large negative arguments do not cancel.
        const double s = std::sqrt(x * x + 1.0);
        if (x > 0.0) {
            return std::log(x + s);
        }
        return -std::log(s - x);
    }
    case MathFunctionEnum::ACOSH:
        // For large negative x the sum below cancels to 0 and would give -inf instead of NaN.
        if (x < 1.0) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return std::log(x + std::sqrt(x * x - 1.0));
    case MathFunctionEnum::ATANH:
        return 0.5 * std::log((x + 1.0) / (1.0 - x));
    case MathFunctionEnum::SINC:
        if (x == 0.0) {
            return 1.0;
        }
        return std::sin(x) / x;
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
        // Halves away from zero; zero itself goes through ceil and comes out as -0.
        if (x > 0.0) {
            return std::floor(x + 0.5);
        }
        return std::ceil(x - 0.5);
    case MathFunctionEnum::CEIL:
        return std::ceil(x);
    case MathFunctionEnum::MIN: {
        const double y = m_arguments[1]->eval(values);
        return (y < x) ? y : x;
    }
    case MathFunctionEnum::MAX: {
        const double y = m_arguments[1]->eval(values);
        return (y > x) ? y : x;
    }
    case MathFunctionEnum::MOD: {
        const double y = m_arguments[1]->eval(values);
        if (y == 0.0) {
            return 0.0;
        }
        return x - std::floor(x / y) * y;
    }
    case MathFunctionEnum::CLAMP: {
        const double low = m_arguments[1]->eval(values);
        const double high = m_arguments[2]->eval(values);
        const double m = (low > x) ? low : x;
        return (high < m) ? high : m;
    }
    case MathFunctionEnum::INVALID:
    default:
        break;
    }
    throw PelioException("parsing problem in PelioMathExpression");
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
