// Layouts can place the game-server client and set its address and time-out.
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ComponentType.h"
#include "net/NetComponentTypes.h"
#include "net/NetWork.h"

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(NetComponentTypes, RegistersNetWorkWithItsAddressAndTimeOut) {
    engine::ComponentRegistry registry;
    NetComponentTypes::Register(registry);
    const engine::ComponentType* type = registry.Find("NetWork");
    ASSERT_NE(type, nullptr);
    // `made` owns the component and `net` only points to it, so `made` must outlive the checks.
    std::unique_ptr<engine::Component> made = type->create();
    auto* net = dynamic_cast<NetWork*>(made.get());
    ASSERT_NE(net, nullptr);

    // setValue returns an error text, which is empty on success.
    EXPECT_EQ(type->FindField("Url")->setValue(*net, "http://127.0.0.1:1/"), "");
    EXPECT_EQ(type->FindField("Timeout")->setValue(*net, 7), "");
    // A text is no valid time-out. It must give an error and leave the 7 in place, as the last
    // check confirms.
    EXPECT_NE(type->FindField("Timeout")->setValue(*net, "soon"), "");
    EXPECT_EQ(net->Url, "http://127.0.0.1:1/");
    EXPECT_EQ(net->Timeout, 7);
}

}  // namespace
}  // namespace zeph
