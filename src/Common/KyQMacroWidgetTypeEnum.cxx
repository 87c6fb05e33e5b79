#include "KyQMacroWidgetTypeEnum.h"

#include <QMutex>
#include <QMutexLocker>

#include <utility>

using namespace pelio;

const KyQMacroWidgetTypeEnum::Table& KyQMacroWidgetTypeEnum::table()
{
    static const Table t = Table::counted({
        {INVALID, "INVALID", "Invalid"},
        {ACTION, "ACTION", "QAction"},
        {ACTION_CHECKABLE, "ACTION_CHECKABLE", "QActionCheckable"},
        {ACTION_GROUP, "ACTION_GROUP", "QActionGroup"},
        {BUTTON_GROUP, "BUTTON_GROUP", "QButtonGroup"},
        {CHECK_BOX, "CHECK_BOX", "QCheckBox"},
        {COMBO_BOX, "COMBO_BOX", "QComboBox"},
        {DOUBLE_SPIN_BOX, "DOUBLE_SPIN_BOX", "QDoubleSpinBox"},
        {LINE_EDIT, "LINE_EDIT", "QLineEdit"},
        {LIST_WIDGET, "LIST_WIDGET", "QListWidget"},
        {MACRO_WIDGET_ACTION, "MACRO_WIDGET_ACTION", "pelio::KyQMacroWidgetAction"},
        {MENU, "MENU", "QMenu"},
        {PUSH_BUTTON, "PUSH_BUTTON", "QPushButton"},
        {PUSH_BUTTON_CHECKABLE, "PUSH_BUTTON_CHECKABLE", "QPushButtonCheckable"},
        {RADIO_BUTTON, "RADIO_BUTTON", "QRadioButton"},
        {SLIDER, "SLIDER", "QSlider"},
        {SPIN_BOX, "SPIN_BOX", "QSpinBox"},
        {TAB_BAR, "TAB_BAR", "QTabBar"},
        {TAB_WIDGET, "TAB_WIDGET", "QTabWidget"},
        {TOOL_BUTTON, "TOOL_BUTTON", "QToolButton"},
        {TOOL_BUTTON_CHECKABLE, "TOOL_BUTTON_CHECKABLE", "QToolButtonCheckable"},
    });
    return t;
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
    return table().fromGuiName(name, isValidOut);
}

void KyQMacroWidgetTypeEnum::addWidgetClassNameAlias(const QString& widgetClassName, const QString& aliasClassName)
{
    AliasList& list = aliasList();
    QMutexLocker locker(&list.mutex);
    list.pairs.emplace_back(widgetClassName, aliasClassName);
}
