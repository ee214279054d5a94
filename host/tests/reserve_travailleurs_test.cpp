#include "wifi/reserve_travailleurs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

namespace korval::wifi {
namespace {

using namespace std::chrono_literals;

TEST(ReserveTravailleurs, DesTachesSuccessivesReutilisentLeMemeFil) {
  const auto reserve = ReserveTravailleurs::creer();
  std::set<std::thread::id> fils;
  for (int i = 0; i < 20; ++i) {
    std::promise<std::thread::id> fil;
    auto lu = fil.get_future();
    ASSERT_TRUE(reserve->confier([&fil] { fil.set_value(std::this_thread::get_id()); }));
    fils.insert(lu.get());
    // The thread is back waiting before the next task arrives.
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(fils.size(), 1u);
  reserve->fermer();
}

TEST(ReserveTravailleurs, UneTacheBloqueeNeRetientPasLaSuivante) {
  const auto reserve = ReserveTravailleurs::creer();
  std::promise<void> liberer;
  std::shared_future<void> libre = liberer.get_future().share();
  ASSERT_TRUE(reserve->confier([libre] { libre.wait(); }));
  std::promise<void> faite;
  auto fin = faite.get_future();
  ASSERT_TRUE(reserve->confier([&faite] { faite.set_value(); }));
  EXPECT_EQ(fin.wait_for(5s), std::future_status::ready);
  liberer.set_value();
  reserve->fermer();
}

TEST(ReserveTravailleurs, FermeeElleRefuseEtSesFilsSeTerminent) {
  std::weak_ptr<ReserveTravailleurs> suivie;
  {
    const auto reserve = ReserveTravailleurs::creer();
    suivie = reserve;
    std::promise<void> faite;
    auto fin = faite.get_future();
    ASSERT_TRUE(reserve->confier([&faite] { faite.set_value(); }));
    fin.wait();
    reserve->fermer();
    bool appelee = false;
    EXPECT_FALSE(reserve->confier([&appelee] { appelee = true; }));
    EXPECT_FALSE(appelee);
  }
  // Each thread holds the pool; once all have ended it is gone.
  for (int essai = 0; essai < 500 && !suivie.expired(); ++essai) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(suivie.expired());
}

}  // namespace
}  // namespace korval::wifi
