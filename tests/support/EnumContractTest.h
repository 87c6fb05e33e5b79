#pragma once

// The contract every enumeration class keeps, as a type-parameterised suite.
// A test folder instantiates it for its library's classes:
//
//   using MyEnums = ::testing::Types<AEnum, BEnum>;
//   INSTANTIATE_TYPED_TEST_SUITE_P(MyFolder, EnumContract, MyEnums);
//
// Operations a class lacks are skipped; a class whose failed lookups give a
// fixed value instead of its first row's says so through EnumExpectedFallback.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <type_traits>
#include <vector>

#include "AString.h"

namespace pelio {

template <typename T, typename = void> struct EnumHasGuiNameLookup : std::false_type
{
};
template <typename T>
struct EnumHasGuiNameLookup<T, std::void_t<decltype(T::fromGuiName(AString(), nullptr))>> : std::true_type
{
};

template <typename T, typename = void> struct EnumHasIntegerCodes : std::false_type
{
};
template <typename T>
struct EnumHasIntegerCodes<T, std::void_t<decltype(T::fromIntegerCode(0, nullptr))>> : std::true_type
{
};

template <typename T, typename = void> struct EnumHasGetAllEnums : std::false_type
{
};
template <typename T>
struct EnumHasGetAllEnums<T, std::void_t<decltype(T::getAllEnums(std::declval<std::vector<typename T::Enum>&>()))>>
    : std::true_type
{
};

template <typename T, typename = void> struct EnumHasGetAllNames : std::false_type
{
};
template <typename T>
struct EnumHasGetAllNames<T, std::void_t<decltype(T::getAllNames(std::declval<std::vector<AString>&>(), false))>>
    : std::true_type
{
};

/// What a failed lookup of each kind gives; the first row's value unless a
/// class's own rules name another. Specialise it for such a class.
template <typename T> struct EnumExpectedFallback
{
    static typename T::Enum forName() { return T::table().rows().front().value; }
    static typename T::Enum forGuiName() { return forName(); }
    static typename T::Enum forIntegerCode() { return forName(); }
};

/// For a class whose every failed lookup gives one fixed value.
template <typename T, typename T::Enum FALLBACK> struct EnumFixedFallback
{
    static typename T::Enum forName() { return FALLBACK; }
    static typename T::Enum forGuiName() { return FALLBACK; }
    static typename T::Enum forIntegerCode() { return FALLBACK; }
};

template <typename T> class EnumContract : public ::testing::Test
{
protected:
    using Enum = typename T::Enum;

    static std::vector<Enum> rowValues()
    {
        std::vector<Enum> values;
        for (const auto& row : T::table().rows()) {
            values.push_back(row.value);
        }
        return values;
    }

    static void expectUnique(const std::vector<AString>& texts, const char* what)
    {
        const std::set<AString> unique(texts.begin(), texts.end());
        EXPECT_EQ(unique.size(), texts.size()) << what << " repeat";
    }
};

TYPED_TEST_SUITE_P(EnumContract);

TYPED_TEST_P(EnumContract, EveryValueRoundTripsThroughItsName)
{
    const auto values = TestFixture::rowValues();
    ASSERT_FALSE(values.empty());
    std::vector<AString> names;
    for (const auto value : values) {
        const AString name = TypeParam::toName(value);
        EXPECT_FALSE(name.isEmpty()) << static_cast<int>(value);
        bool valid = false;
        EXPECT_EQ(TypeParam::fromName(name, &valid), value) << name.toStdString();
        EXPECT_TRUE(valid) << name.toStdString();
        names.push_back(name);
    }
    TestFixture::expectUnique(names, "names");
}

TYPED_TEST_P(EnumContract, EveryValueRoundTripsThroughItsGuiNameAndCode)
{
    const auto values = TestFixture::rowValues();
    if constexpr (EnumHasGuiNameLookup<TypeParam>::value) {
        std::vector<AString> guiNames;
        for (const auto value : values) {
            const AString guiName = TypeParam::toGuiName(value);
            bool valid = false;
            EXPECT_EQ(TypeParam::fromGuiName(guiName, &valid), value) << guiName.toStdString();
            EXPECT_TRUE(valid) << guiName.toStdString();
            guiNames.push_back(guiName);
        }
        TestFixture::expectUnique(guiNames, "GUI names");
    }
    if constexpr (EnumHasIntegerCodes<TypeParam>::value) {
        std::set<int32_t> codes;
        for (const auto value : values) {
            const int32_t code = TypeParam::toIntegerCode(value);
            bool valid = false;
            EXPECT_EQ(TypeParam::fromIntegerCode(code, &valid), value) << code;
            EXPECT_TRUE(valid) << code;
            codes.insert(code);
        }
        EXPECT_EQ(codes.size(), values.size()) << "integer codes repeat";
    }
}

TYPED_TEST_P(EnumContract, FailedLookupsGiveTheFallbackAndFalse)
{
    using Expected = EnumExpectedFallback<TypeParam>;
    const std::vector<AString> failingTexts{AString(), AString("no such value"),
                                            AString(" " + TypeParam::toName(TestFixture::rowValues()[0]))};
    for (const AString& text : failingTexts) {
        bool valid = true;
        EXPECT_EQ(TypeParam::fromName(text, &valid), Expected::forName()) << text.toStdString();
        EXPECT_FALSE(valid) << text.toStdString();
        // The flag is optional.
        EXPECT_EQ(TypeParam::fromName(text), Expected::forName());
        if constexpr (EnumHasGuiNameLookup<TypeParam>::value) {
            valid = true;
            EXPECT_EQ(TypeParam::fromGuiName(text + "\t", &valid), Expected::forGuiName()) << text.toStdString();
            EXPECT_FALSE(valid);
        }
    }
    if constexpr (EnumHasIntegerCodes<TypeParam>::value) {
        int32_t unused = -1;
        for (const auto value : TestFixture::rowValues()) {
            unused = std::min(unused, TypeParam::toIntegerCode(value) - 1);
        }
        bool valid = true;
        EXPECT_EQ(TypeParam::fromIntegerCode(unused, &valid), Expected::forIntegerCode()) << unused;
        EXPECT_FALSE(valid);
    }
}

TYPED_TEST_P(EnumContract, ListingsAgreeWithTheTable)
{
    if constexpr (EnumHasGetAllEnums<TypeParam>::value) {
        const auto values = TestFixture::rowValues();
        std::vector<typename TypeParam::Enum> listed{values.back()};
        TypeParam::getAllEnums(listed);
        ASSERT_FALSE(listed.empty());
        // In table order; a few classes leave some rows out of the plain listing.
        auto next = values.begin();
        for (const auto value : listed) {
            next = std::find(next, values.end(), value);
            ASSERT_NE(next, values.end()) << static_cast<int>(value) << " is not listed in table order";
            ++next;
        }
        if constexpr (EnumHasGetAllNames<TypeParam>::value) {
            std::vector<AString> names{"stale"};
            TypeParam::getAllNames(names, false);
            std::vector<AString> guiNames{"stale"};
            TypeParam::getAllGuiNames(guiNames, false);
            ASSERT_EQ(names.size(), values.size());
            ASSERT_EQ(guiNames.size(), values.size());
            for (size_t i = 0; i < values.size(); ++i) {
                EXPECT_EQ(names[i], TypeParam::toName(values[i]));
                EXPECT_EQ(guiNames[i], TypeParam::toGuiName(values[i]));
            }
            for (std::vector<AString>* texts : {&names, &guiNames}) {
                std::vector<AString> sorted;
                if (texts == &names) {
                    TypeParam::getAllNames(sorted, true);
                } else {
                    TypeParam::getAllGuiNames(sorted, true);
                }
                std::vector<AString> expected = *texts;
                std::sort(expected.begin(), expected.end(), [](const AString& a, const AString& b) {
                    return QString::compare(a, b, Qt::CaseSensitive) < 0;
                });
                EXPECT_EQ(sorted, expected);
            }
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(EnumContract, EveryValueRoundTripsThroughItsName,
                            EveryValueRoundTripsThroughItsGuiNameAndCode, FailedLookupsGiveTheFallbackAndFalse,
                            ListingsAgreeWithTheTable);

} // namespace pelio
