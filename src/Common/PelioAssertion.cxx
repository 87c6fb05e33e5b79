#include "PelioAssertion.h"

#include <cstdlib>
#include <iostream>

#include "SystemBacktrace.h"

using namespace pelio;

namespace {

void writeBackTraceAndMaybeAbort(bool abortAfter)
{
    const AString trace = SystemBacktrace::getBackTrace();
    if (!trace.isEmpty()) {
        std::cerr << trace.toLocal8Bit().constData() << std::endl << std::endl;
    }
    if (abortAfter) {
        std::abort();
    }
}

void writeExpressionHeader(const char* expression, const char* fileName, int64_t lineNumber)
{
    std::cerr << "Assertion Failure of expression \"" << expression << "\"" << std::endl;
    std::cerr << "File: " << fileName << std::endl;
    std::cerr << "Line number: " << lineNumber << std::endl << std::endl;
}

[[noreturn]] void indexFailed(const char* heading, const char* elementsLabel, const char* name,
                              int64_t numberOfElements, int64_t index, const char* fileName, int64_t lineNumber)
{
    std::cerr << heading << name << std::endl;
    std::cerr << "File: " << fileName << std::endl;
    std::cerr << "Line number: " << lineNumber << std::endl;
    std::cerr << "Index: " << index << std::endl;
    std::cerr << elementsLabel << numberOfElements << std::endl << std::endl;
    writeBackTraceAndMaybeAbort(true);
    std::abort();
}

} // namespace

void PelioAssertion::assertFailed(const char* expression, const char* fileName, int64_t lineNumber)
{
    writeExpressionHeader(expression, fileName, lineNumber);
    writeBackTraceAndMaybeAbort(true);
    std::abort();
}

void PelioAssertion::assertFailed(const char* expression, const char* message, const char* fileName, int64_t lineNumber)
{
    writeExpressionHeader(expression, fileName, lineNumber);
    std::cerr << "Message: " << (message != nullptr ? message : "") << std::endl << std::endl;
    writeBackTraceAndMaybeAbort(true);
    std::abort();
}

void PelioAssertion::assertFailed(const char* expression, const AString& message, const char* fileName,
                                  int64_t lineNumber)
{
    assertFailed(expression, message.toLatin1().constData(), fileName, lineNumber);
}

void PelioAssertion::assertArrayIndexFailed(const char* arrayName, int64_t numberOfElements, int64_t index,
                                            const char* fileName, int64_t lineNumber)
{
    indexFailed("Assertion of Array Bounds failed for array: ", "Number of elements in array: ", arrayName,
                numberOfElements, index, fileName, lineNumber);
}

void PelioAssertion::assertVectorIndexFailed(const char* vectorName, int64_t numberOfElements, int64_t index,
                                             const char* fileName, int64_t lineNumber)
{
    indexFailed("Assertion of Vector Bounds failed for vector: ", "Number of elements in vector: ", vectorName,
                numberOfElements, index, fileName, lineNumber);
}

void PelioAssertion::assertStdArrayIndexFailed(const char* arrayName, int64_t numberOfElements, int64_t index,
                                               const char* fileName, int64_t lineNumber)
{
    indexFailed("Assertion of Std Array Bounds failed for array: ", "Number of elements in array: ", arrayName,
                numberOfElements, index, fileName, lineNumber);
}

void PelioAssertion::assertToDoWarning(const char* fileName, int64_t lineNumber)
{
    std::cerr << "PelioAssertToDo WARNING" << std::endl;
    std::cerr << "File: " << fileName << std::endl;
    std::cerr << "Line number: " << lineNumber << std::endl << std::endl;
    writeBackTraceAndMaybeAbort(false);
}

void PelioAssertion::assertToDoFatal(const char* fileName, int64_t lineNumber)
{
    std::cerr << "PelioAssertToDo FATAL" << std::endl;
    std::cerr << "File: " << fileName << std::endl;
    std::cerr << "Line number: " << lineNumber << std::endl << std::endl;
    writeBackTraceAndMaybeAbort(true);
    std::abort();
}

void PelioAssertion::unitTest(std::ostream& stream, bool isVerbose)
{
    if (isVerbose) {
        stream << "Unit testing of PelioAssertion will not take place since software is not compiled with debug on."
               << std::endl;
    }
}
