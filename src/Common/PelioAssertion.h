#pragma once

#include <cstdint>
#include <ostream>

#include "AString.h"

namespace pelio {

/// Reports of failed developer checks. They write to standard error directly,
/// whatever the logging level, and (except the to-do warning) abort.
class PelioAssertion
{
public:
    [[noreturn]] static void assertFailed(const char* expression, const char* fileName, int64_t lineNumber);
    [[noreturn]] static void assertFailed(const char* expression, const char* message, const char* fileName,
                                          int64_t lineNumber);
    [[noreturn]] static void assertFailed(const char* expression, const AString& message, const char* fileName,
                                          int64_t lineNumber);
    [[noreturn]] static void assertArrayIndexFailed(const char* arrayName, int64_t numberOfElements, int64_t index,
                                                    const char* fileName, int64_t lineNumber);
    [[noreturn]] static void assertVectorIndexFailed(const char* vectorName, int64_t numberOfElements, int64_t index,
                                                     const char* fileName, int64_t lineNumber);
    [[noreturn]] static void assertStdArrayIndexFailed(const char* arrayName, int64_t numberOfElements, int64_t index,
                                                       const char* fileName, int64_t lineNumber);
    static void assertToDoWarning(const char* fileName, int64_t lineNumber);
    [[noreturn]] static void assertToDoFatal(const char* fileName, int64_t lineNumber);

    static void unitTest(std::ostream& stream, bool isVerbose);

private:
    PelioAssertion() = delete;
};

} // namespace pelio

/*
 * Assertion statements are compiled only when PELIO_ASSERTIONS_ENABLED is
 * defined; otherwise their arguments are not evaluated at all.
 */
#ifdef PELIO_ASSERTIONS_ENABLED

#define PelioAssert(EXPRESSION)                                                                                        \
    do {                                                                                                               \
        if (!(EXPRESSION)) {                                                                                           \
            ::pelio::PelioAssertion::assertFailed(#EXPRESSION, __FILE__, __LINE__);                                    \
        }                                                                                                              \
    } while (0)

#define PelioAssertMessage(EXPRESSION, MESSAGE)                                                                        \
    do {                                                                                                               \
        if (!(EXPRESSION)) {                                                                                           \
            ::pelio::PelioAssertion::assertFailed(#EXPRESSION, (MESSAGE), __FILE__, __LINE__);                         \
        }                                                                                                              \
    } while (0)

#define PelioAssertArrayIndex(ARRAY_NAME, NUMBER_OF_ELEMENTS, INDEX)                                                   \
    do {                                                                                                               \
        const int64_t pelioIndex_ = static_cast<int64_t>(INDEX);                                                       \
        const int64_t pelioCount_ = static_cast<int64_t>(NUMBER_OF_ELEMENTS);                                          \
        if (pelioIndex_ < 0 || pelioIndex_ >= pelioCount_) {                                                           \
            ::pelio::PelioAssertion::assertArrayIndexFailed(#ARRAY_NAME, pelioCount_, pelioIndex_, __FILE__,           \
                                                            __LINE__);                                                 \
        }                                                                                                              \
    } while (0)

#define PelioAssertVectorIndex(VECTOR, INDEX)                                                                          \
    do {                                                                                                               \
        const int64_t pelioIndex_ = static_cast<int64_t>(INDEX);                                                       \
        const int64_t pelioCount_ = static_cast<int64_t>((VECTOR).size());                                             \
        if (pelioIndex_ < 0 || pelioIndex_ >= pelioCount_) {                                                           \
            ::pelio::PelioAssertion::assertVectorIndexFailed(#VECTOR, pelioCount_, pelioIndex_, __FILE__, __LINE__);   \
        }                                                                                                              \
    } while (0)

#define PelioAssertStdArrayIndex(ARRAY, INDEX)                                                                         \
    do {                                                                                                               \
        const int64_t pelioIndex_ = static_cast<int64_t>(INDEX);                                                       \
        const int64_t pelioCount_ = static_cast<int64_t>((ARRAY).size());                                              \
        if (pelioIndex_ < 0 || pelioIndex_ >= pelioCount_) {                                                           \
            ::pelio::PelioAssertion::assertStdArrayIndexFailed(#ARRAY, pelioCount_, pelioIndex_, __FILE__, __LINE__);  \
        }                                                                                                              \
    } while (0)

#define PelioAssertToDoWarning() ::pelio::PelioAssertion::assertToDoWarning(__FILE__, __LINE__)
#define PelioAssertToDoFatal() ::pelio::PelioAssertion::assertToDoFatal(__FILE__, __LINE__)

#else

// Kept in dead code so that variables used only by assertions still count as
// used; nothing here runs.
#define PelioAssert(EXPRESSION)                                                                                        \
    do {                                                                                                               \
        if (false) {                                                                                                   \
            static_cast<void>(EXPRESSION);                                                                             \
        }                                                                                                              \
    } while (0)
#define PelioAssertMessage(EXPRESSION, MESSAGE)                                                                        \
    do {                                                                                                               \
        if (false) {                                                                                                   \
            static_cast<void>(EXPRESSION);                                                                             \
            static_cast<void>(MESSAGE);                                                                                \
        }                                                                                                              \
    } while (0)
#define PelioAssertArrayIndex(ARRAY_NAME, NUMBER_OF_ELEMENTS, INDEX)                                                   \
    do {                                                                                                               \
        if (false) {                                                                                                   \
            static_cast<void>(NUMBER_OF_ELEMENTS);                                                                     \
            static_cast<void>(INDEX);                                                                                  \
        }                                                                                                              \
    } while (0)
#define PelioAssertVectorIndex(VECTOR, INDEX)                                                                          \
    do {                                                                                                               \
        if (false) {                                                                                                   \
            static_cast<void>(VECTOR);                                                                                 \
            static_cast<void>(INDEX);                                                                                  \
        }                                                                                                              \
    } while (0)
#define PelioAssertStdArrayIndex(ARRAY, INDEX) PelioAssertVectorIndex(ARRAY, INDEX)
#define PelioAssertToDoWarning() ((void)0)
#define PelioAssertToDoFatal() ((void)0)

#endif
