#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Scans shared by the enumeration classes. Each class passes pointers to its
/// own (private) row members, so the rows stay closed to everyone else.
/// Every scan is linear in table order: the first matching row wins.
class EnumLookupHelper
{
public:
    template <typename Row, typename Enum>
    static const Row* findRow(const std::vector<Row>& rows, Enum Row::*enumField, const Enum value)
    {
        for (const Row& row : rows) {
            if (row.*enumField == value) {
                return &row;
            }
        }
        return nullptr;
    }

    /// The enumerator of the first row whose field equals the wanted value,
    /// else the fallback; the outcome goes to isValidOut when it is given.
    template <typename Row, typename Enum, typename Value>
    static Enum lookup(const std::vector<Row>& rows, Enum Row::*enumField, Value Row::*field, const Value& wanted,
                       const Enum fallback, bool* isValidOut)
    {
        Enum result = fallback;
        bool valid = false;
        for (const Row& row : rows) {
            if (row.*field == wanted) {
                result = row.*enumField;
                valid = true;
                break;
            }
        }
        if (isValidOut != nullptr) {
            *isValidOut = valid;
        }
        return result;
    }

    template <typename Row, typename Enum>
    static void collectEnums(const std::vector<Row>& rows, Enum Row::*enumField, std::vector<Enum>& enumsOut)
    {
        enumsOut.clear();
        enumsOut.reserve(rows.size());
        for (const Row& row : rows) {
            enumsOut.push_back(row.*enumField);
        }
    }

    /// Sorting compares UTF-16 code units, case-sensitive, with no locale.
    template <typename Row>
    static void collectTexts(const std::vector<Row>& rows, AString Row::*field, std::vector<AString>& textsOut,
                             const bool isSorted)
    {
        textsOut.clear();
        textsOut.reserve(rows.size());
        for (const Row& row : rows) {
            textsOut.push_back(row.*field);
        }
        if (isSorted) {
            std::sort(textsOut.begin(), textsOut.end());
        }
    }
};

} // namespace pelio
