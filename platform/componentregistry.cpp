/*
 * Finds the function that makes a control from its class name. Names registered at run time are
 * searched first, then a fixed table of standard controls, and a name in neither gives null.
 */
#include "componentregistry.h"

#include <array>
#include <utility>
#include <vector>

#include "bevel.h"
#include "bitbtn.h"
#include "checkbox.h"
#include "combobox.h"
#include "edit.h"
#include "image.h"
#include "label.h"
#include "listview.h"
#include "panel.h"
#include "progressbar.h"
#include "radiogroup.h"

namespace {

// Gives every control class a maker of the same function type, so that one table can hold them
// all.
template <class Control>
QObject* Make(QWidget* parent) {
    return new Control(parent);
}

constexpr std::array<std::pair<const char*, TComponentFactory>, 11> kStandardControls{{
    {"TBevel", &Make<TBevel>},
    {"TBitBtn", &Make<TBitBtn>},
    {"TCheckBox", &Make<TCheckBox>},
    {"TComboBox", &Make<TComboBox>},
    {"TEdit", &Make<TEdit>},
    {"TImage", &Make<TImage>},
    {"TLabel", &Make<TLabel>},
    {"TListView", &Make<TListView>},
    {"TPanel", &Make<TPanel>},
    {"TProgressBar", &Make<TProgressBar>},
    {"TRadioGroup", &Make<TRadioGroup>},
}};

std::vector<std::pair<QString, TComponentFactory>>& Registered() {
    // Built at the first call, so a class can be registered even while other static objects are
    // still being initialised.
    static std::vector<std::pair<QString, TComponentFactory>> classes;
    return classes;
}

}  // namespace

void RegisterComponentClass(const QString& className, TComponentFactory factory) {
    // Duplicates are not refused: the search takes the first match, so the earlier registration of
    // a name wins.
    Registered().emplace_back(className, factory);
}

TComponentFactory FindComponentClass(const QString& className) {
    // Searched before the standard table, so a class registered as "TLabel" takes the place of the
    // standard one.
    for (const auto& [name, factory] : Registered())
        if (name == className) return factory;
    for (const auto& [name, factory] : kStandardControls)
        if (className == QLatin1String(name)) return factory;
    return nullptr;
}
