#pragma once
// A widget event: the calls wired in its template (run first, in order) and the listeners added at run
// time. Serialized as its template calls: "onClick": {"calls": [...]}.
#include "engine/ui/EventList.h"
#include "engine/ui/ListenerList.h"

namespace engine {

template <class... Args>
class UiEvent : public ListenerList<Args...> {
public:
    EventList persistent;

    void Fields(FieldVisitor& f) { persistent.Fields(f); }
    void Invoke(Args... args) {
        persistent.Invoke();
        ListenerList<Args...>::Invoke(args...);
    }
};

}  // namespace engine
