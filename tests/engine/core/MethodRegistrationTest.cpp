// A type's methods may be registered in another file than the type, and the files of a program start in
// any order: a method registered before its type reaches the type once it registers.
#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace registrationorder {
struct LateType : engine::Behaviour {
    int pressed = 0;
    void Press() { ++pressed; }
};
}  // namespace registrationorder

TEST(MethodRegistration, AMethodRegisteredBeforeItsTypeIsCallableOnceTheTypeRegisters) {
    using registrationorder::LateType;
    engine::detail::MethodRegistrar method(typeid(LateType), "Press",
                                           engine::detail::BindMethod<LateType>(&LateType::Press));
    EXPECT_EQ(engine::TypeRegistry::Instance().Find(typeid(LateType)), nullptr);
    engine::detail::TypeRegistrar type(
        "registrationorder::LateType", typeid(LateType),
        [] { return std::unique_ptr<engine::Object>(new LateType()); }, true, engine::kEveryBehaviourHook);
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(typeid(LateType));
    ASSERT_NE(info, nullptr);
    auto it = info->methods.find("Press");
    ASSERT_NE(it, info->methods.end());
    LateType receiver;
    it->second(&receiver);
    EXPECT_EQ(receiver.pressed, 1);
}
