/*
 * Registers the event sender classes with the event bus, each under its interface's name.
 * RegisterTypes describes every listed sender to a code module: its interface, its group and how
 * to construct it. RegisterPass later finds these descriptions through CodeTypes, builds the
 * senders of one group and hands them to the bus. The macro list GAMELOGIC_EVENT_INTERFACES feeds
 * both the descriptions and the registrar table, so an interface added there reaches both.
 */
#include "GameLogic/app/events/EventInterfaceHelper.h"

#include <fmt/format.h> // before Log.h: it names fmt::format_error

#include "Framework/core/Log.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/events/EventSenders.h"
#include "GameLogic/app/events/RegisterEventInterface_Logic.h"
#include "GameLogic/app/events/RegisterEventInterface_UI.h"

#include <algorithm>
#include <typeindex>
#include <vector>

namespace GameLogic {
namespace {

using Framework::EventBus;
using Framework::EventDispatcher;
using GameBase::CodeType;

// The bus keeps wrappers by their static interface type, so each interface a
// sender can implement needs its typed registration step.
using Registrar = bool (*)(const CodeType& type, EventBus& mgr, const std::string& name);

// Bridges a type known at run time to a typed registration, and moves ownership of the new sender
// to the bus. The template arguments of Create match those AddSender declares with Creates; change
// both together.
template <class I>
bool RegisterAs(const CodeType& type, EventBus& mgr, const std::string& name) {
    std::unique_ptr<I> sender = type.Create<I, EventDispatcher&>(mgr.Dispatcher());
    if (!sender) {
        Framework::Log::Error("Event sender {0} cannot be constructed with the dispatcher", type.FullName());
        return false;
    }
    return mgr.RegWrapInterface<I>(name, std::move(sender));
}

// Gives null for an interface outside the macro list, which RegisterPass logs and skips.
Registrar FindRegistrar(std::type_index iface) {
    static const std::vector<std::pair<std::type_index, Registrar>> table = {
#define GAMELOGIC_REGISTRAR(I, group) {typeid(I), &RegisterAs<I>},
        GAMELOGIC_EVENT_INTERFACES(GAMELOGIC_REGISTRAR)
#undef GAMELOGIC_REGISTRAR
    };
    for (const auto& [id, fn] : table)
        if (id == iface) return fn;
    return nullptr;
}

template <class Gen, class I>
void AddSender(GameBase::CodeModule& module, const char* genName, const char* ifaceName, EEventGroup group) {
    module.Add<Gen>(genName)
        .template Implements<I>(ifaceName)
        .template Attribute<EventInterfaceImpAttribute>(group)
        .template Creates<I, EventDispatcher&>();
}

} // namespace

// CodeTypes must already hold the modules, as GameApp::Active arranges.
void EventInterfaceHelper::Init() {
    EventBus& mgr = EventBus::Instance();
    RegisterEventInterface_Logic::Register(mgr);
    RegisterEventInterface_UI::Register(mgr);
}

int EventInterfaceHelper::RegisterPass(EventBus& mgr, EEventGroup group) {
    // The set has no order; sort by name so that a run logs the same way each time.
    auto set = GameBase::CodeTypes::Instance().GetTypes<EventInterfaceImpAttribute>();
    std::vector<const CodeType*> types(set.begin(), set.end());
    std::sort(types.begin(), types.end(),
              [](const CodeType* a, const CodeType* b) { return a->FullName() < b->FullName(); });

    int registered = 0;
    for (const CodeType* type : types) {
        const auto* marker = type->GetAttribute<EventInterfaceImpAttribute>();
        // Each pass sees the senders of all groups, so those of another group are passed over
        // without a log line.
        if (!marker || marker->EventGroup() != group) continue;
        if (type->Interfaces().empty()) {
            Framework::Log::Error("Event sender {0} implements no interface; not registered", type->FullName());
            continue;
        }
        // The first interface alone decides the registrar and the name on the bus; AddSender
        // declares exactly one.
        const auto& iface = type->Interfaces().front();
        Registrar reg = FindRegistrar(iface.id);
        if (!reg) {
            Framework::Log::Error("Event sender {0}: interface {1} is not an event interface", type->FullName(),
                                  iface.fullName);
            continue;
        }
        // A sender that cannot be built or registered is left out of the count, and the pass goes
        // on with the next.
        if (reg(*type, mgr, iface.fullName)) ++registered;
    }
    return registered;
}

void EventInterfaceHelper::RegisterTypes(GameBase::CodeModule& module) {
// An entry named ICommonLogic would become AddSender<ICommonLogic_Gen, ICommonLogic> with the
// names "GameLogic.ICommonLogic_Gen" and "GameLogic.ICommonLogic".
#define GAMELOGIC_ADD_SENDER(I, group) \
    AddSender<I##_Gen, I>(module, "GameLogic." #I "_Gen", "GameLogic." #I, EEventGroup::group);
    GAMELOGIC_EVENT_INTERFACES(GAMELOGIC_ADD_SENDER)
#undef GAMELOGIC_ADD_SENDER
}

} // namespace GameLogic
