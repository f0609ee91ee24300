#include "app/port.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Answer() { return 0; }
};

struct Fixed : Greeter {
    explicit Fixed(int value) : value_(value) {}
    int Answer() override { return value_; }
    int value_;
};

TEST(PortTest, DefaultAnswersUntilInstalledAndAgainAfterTheOwnerGoes)
{
    EXPECT_FALSE(Ports::Port<Greeter>::Installed());
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
    {
        Fixed one(1);
        Ports::Registration<Greeter> registration(one);
        EXPECT_TRUE(Ports::Port<Greeter>::Installed());
        EXPECT_EQ(Ports::Get<Greeter>().Answer(), 1);
    }
    EXPECT_FALSE(Ports::Port<Greeter>::Installed());
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
}

TEST(PortTest, NewestRegistrationAnswersAndRemovalInAnyOrderRestoresTheRest)
{
    Fixed one(1), two(2), three(3);
    auto first = std::make_unique<Ports::Registration<Greeter>>(one);
    auto second = std::make_unique<Ports::Registration<Greeter>>(two);
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);

    // The older owner goes first: the newest still answers.
    first.reset();
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);

    {
        Ports::Registration<Greeter> third(three);
        EXPECT_EQ(Ports::Get<Greeter>().Answer(), 3);
    }
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 2);
    second.reset();
    EXPECT_EQ(Ports::Get<Greeter>().Answer(), 0);
}

} // namespace
