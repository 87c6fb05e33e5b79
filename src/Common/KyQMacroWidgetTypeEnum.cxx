#include "KyQMacroWidgetTypeEnum.h"

#include "EnumLookupHelper.h"

#include <QMutex>
#include <QMutexLocker>

#include <utility>

using namespace pelio;

KyQMacroWidgetTypeEnum::KyQMacroWidgetTypeEnum(Enum enumValue, int32_t integerCode, const AString& name,
                                               const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

KyQMacroWidgetTypeEnum::~KyQMacroWidgetTypeEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<KyQMacroWidgetTypeEnum>& KyQMacroWidgetTypeEnum::enumData()
{
    static const std::vector<KyQMacroWidgetTypeEnum> table = [] {
        std::vector<KyQMacroWidgetTypeEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(KyQMacroWidgetTypeEnum(INVALID, integerCodeCounter++, "INVALID", "Invalid"));
        rows.push_back(KyQMacroWidgetTypeEnum(ACTION, integerCodeCounter++, "ACTION", "QAction"));
        rows.push_back(
            KyQMacroWidgetTypeEnum(ACTION_CHECKABLE, integerCodeCounter++, "ACTION_CHECKABLE", "QActionCheckable"));
        rows.push_back(KyQMacroWidgetTypeEnum(ACTION_GROUP, integerCodeCounter++, "ACTION_GROUP", "QActionGroup"));
        rows.push_back(KyQMacroWidgetTypeEnum(BUTTON_GROUP, integerCodeCounter++, "BUTTON_GROUP", "QButtonGroup"));
        rows.push_back(KyQMacroWidgetTypeEnum(CHECK_BOX, integerCodeCounter++, "CHECK_BOX", "QCheckBox"));
        rows.push_back(KyQMacroWidgetTypeEnum(COMBO_BOX, integerCodeCounter++, "COMBO_BOX", "QComboBox"));
        rows.push_back(
            KyQMacroWidgetTypeEnum(DOUBLE_SPIN_BOX, integerCodeCounter++, "DOUBLE_SPIN_BOX", "QDoubleSpinBox"));
        rows.push_back(KyQMacroWidgetTypeEnum(LINE_EDIT, integerCodeCounter++, "LINE_EDIT", "QLineEdit"));
        rows.push_back(KyQMacroWidgetTypeEnum(LIST_WIDGET, integerCodeCounter++, "LIST_WIDGET", "QListWidget"));
        rows.push_back(KyQMacroWidgetTypeEnum(MACRO_WIDGET_ACTION, integerCodeCounter++, "MACRO_WIDGET_ACTION",
                                              "pelio::KyQMacroWidgetAction"));
        rows.push_back(KyQMacroWidgetTypeEnum(MENU, integerCodeCounter++, "MENU", "QMenu"));
        rows.push_back(KyQMacroWidgetTypeEnum(PUSH_BUTTON, integerCodeCounter++, "PUSH_BUTTON", "QPushButton"));
        rows.push_back(KyQMacroWidgetTypeEnum(PUSH_BUTTON_CHECKABLE, integerCodeCounter++, "PUSH_BUTTON_CHECKABLE",
                                              "QPushButtonCheckable"));
        rows.push_back(KyQMacroWidgetTypeEnum(RADIO_BUTTON, integerCodeCounter++, "RADIO_BUTTON", "QRadioButton"));
        rows.push_back(KyQMacroWidgetTypeEnum(SLIDER, integerCodeCounter++, "SLIDER", "QSlider"));
        rows.push_back(KyQMacroWidgetTypeEnum(SPIN_BOX, integerCodeCounter++, "SPIN_BOX", "QSpinBox"));
        rows.push_back(KyQMacroWidgetTypeEnum(TAB_BAR, integerCodeCounter++, "TAB_BAR", "QTabBar"));
        rows.push_back(KyQMacroWidgetTypeEnum(TAB_WIDGET, integerCodeCounter++, "TAB_WIDGET", "QTabWidget"));
        rows.push_back(KyQMacroWidgetTypeEnum(TOOL_BUTTON, integerCodeCounter++, "TOOL_BUTTON", "QToolButton"));
        rows.push_back(KyQMacroWidgetTypeEnum(TOOL_BUTTON_CHECKABLE, integerCodeCounter++, "TOOL_BUTTON_CHECKABLE",
                                              "QToolButtonCheckable"));
        return rows;
    }();
    return table;
}

const KyQMacroWidgetTypeEnum* KyQMacroWidgetTypeEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &KyQMacroWidgetTypeEnum::enumValue, enumValue);
}

AString KyQMacroWidgetTypeEnum::toName(Enum enumValue)
{
    const KyQMacroWidgetTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

KyQMacroWidgetTypeEnum::Enum KyQMacroWidgetTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroWidgetTypeEnum::enumValue, &KyQMacroWidgetTypeEnum::name, name,
                                    INVALID, isValidOut);
}

AString KyQMacroWidgetTypeEnum::toGuiName(Enum enumValue)
{
    const KyQMacroWidgetTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

namespace {
struct AliasList
{
    QMutex mutex;
    std::vector<std::pair<QString, QString>> pairs;
};

AliasList& aliasList()
{
    static AliasList list;
    return list;
}
} // namespace

// Subclasses of toolkit controls report their own class names; an alias maps one
// back to the control class it stands for (one substitution, first pair wins).
KyQMacroWidgetTypeEnum::Enum KyQMacroWidgetTypeEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    AString name = guiName;
    {
        AliasList& list = aliasList();
        QMutexLocker locker(&list.mutex);
        for (const auto& pair : list.pairs) {
            if (pair.second == name) {
                name = pair.first;
                break;
            }
        }
    }
    return EnumLookupHelper::lookup(enumData(), &KyQMacroWidgetTypeEnum::enumValue, &KyQMacroWidgetTypeEnum::guiName,
                                    name, INVALID, isValidOut);
}

void KyQMacroWidgetTypeEnum::addWidgetClassNameAlias(const QString& widgetClassName, const QString& aliasClassName)
{
    AliasList& list = aliasList();
    QMutexLocker locker(&list.mutex);
    list.pairs.emplace_back(widgetClassName, aliasClassName);
}

int32_t KyQMacroWidgetTypeEnum::toIntegerCode(Enum enumValue)
{
    const KyQMacroWidgetTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

KyQMacroWidgetTypeEnum::Enum KyQMacroWidgetTypeEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &KyQMacroWidgetTypeEnum::enumValue,
                                    &KyQMacroWidgetTypeEnum::integerCode, integerCode, INVALID, isValidOut);
}

void KyQMacroWidgetTypeEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    EnumLookupHelper::collectEnums(enumData(), &KyQMacroWidgetTypeEnum::enumValue, allEnums);
}

void KyQMacroWidgetTypeEnum::getAllNames(std::vector<AString>& allNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroWidgetTypeEnum::name, allNames, isSorted);
}

void KyQMacroWidgetTypeEnum::getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted)
{
    EnumLookupHelper::collectTexts(enumData(), &KyQMacroWidgetTypeEnum::guiName, allGuiNames, isSorted);
}
