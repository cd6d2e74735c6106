/*
 * A command-line program that plays a number of games without a window and prints how fast a
 * player earns, scores and meets ads. The options fill a Run, whose Play builds the headless host
 * at a fixed date, starts the game in it, lets the bot play and then prints the figures. These
 * come partly from the bot's tally and partly from the player's data in the running game.
 */
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/options.h"
#include "app/start.h"
#include "bot/bot.h"
#include "game/board/player/game_data.h"
#include "game/board/rules/number_ctr.h"

namespace plinkora::bot {
namespace {

// 2026-06-15T12:00:00Z: the date must not change the games of a seed.
constexpr int64_t kStartUtcMillis = 1'781'524'800'000;

// Prints a dash when there is nothing to divide by, as with no interstitials; 250 shots in 10
// games print 25.0.
void PrintRatio(std::string_view what, double amount, double per) {
  fmt::print("{:<32}{:>10}\n", what, per > 0 ? fmt::format("{:.1f}", amount / per) : "-");
}

// The balances count from 0, so the figures are those of a fresh data folder.
void PrintPacing(Tally tally) {
  const game::GameData& player = game::GameData::Instance();
  const auto games = static_cast<double>(tally.scores.size());
  const double minutes = Clock::Instance().realTime() / 60.0;
  int charges = 0;
  // Charges won are those left plus those used: 3 left and 4 used make 7.
  for (const auto skill : game::kSkillKinds)
    charges += player.SkillCharges(skill) + tally.skills[skill];
  // The tally is this function's own copy, so sorting it leaves the bot's order of games alone.
  std::ranges::sort(tally.scores);

  PrintRatio("shots per game", tally.shots, games);
  PrintRatio("minutes per game", minutes, games);
  PrintRatio("shots per reward cube", tally.shots, player.GetRandomTimes.Value);
  PrintRatio("coins per game", player.Coin.Value, games);
  PrintRatio("skill charges won per game", charges, games);
  PrintRatio("minutes per interstitial", minutes, tally.interstitials);
  PrintRatio("videos per game", tally.videos, games);
  // With an even number of games this is the upper of the two middle scores: of 10, the sixth
  // lowest. There must be at least one, which the check on the games option ensures.
  fmt::print("{:<32}{:>10}\n", "median score", tally.scores.at(tally.scores.size() / 2));
  fmt::print("{:<32}{:>10}\n", "highest level", game::NumberCtr::Instance().MaxValueRecord);
  fmt::print("{:<32}{:>10}\n", "play money in cents", player.Dollar.Value);
}

struct Run {
  void AddOptions(CLI::App& cli) {
    // The default folder holds somebody's own game.
    cli.get_option("--data-dir")->required()->description("A folder for the bot's own player");
    // Applies only to options added after it, so it has to stand before them; their defaults then
    // appear in the help.
    cli.option_defaults()->always_capture_default();
    cli.add_option("--games", games, "How many games to play")->check(CLI::PositiveNumber);
    cli.add_option("--seed", habits.seed, "Seeds the game and the bot");
    cli.add_option("--careless", habits.carelessChance, "The chance of a shot at any column");
    cli.add_option("--videos", habits.videoChance, "The chance of taking an offered video");
  }

  void Play(EngineOptions options) const {
    // Equal seeds would make the bot's choices echo the game's draws.
    options.seed = ~habits.seed;
    // The bot keeps a reference to the host, so the host is declared first and outlives it.
    HeadlessHost host(std::move(options), kStartUtcMillis);
    app::Start(host.engine());
    Bot bot(host, habits);
    bot.PlayGames(games);
    PrintPacing(bot.tally());
  }

  int games = 10;
  Habits habits;
};

}  // namespace
}  // namespace plinkora::bot

int main(int argc, char** argv) {
  using namespace plinkora;
  // The parser writes into this object's fields and both callbacks refer to it, so it must live
  // until RunProgram returns.
  bot::Run run;
  return app::RunProgram(
      {.name = "bot",
       .description = "Plays whole games without a window, checks every move, prints the pacing.",
       .addOptions = [&](CLI::App& cli) { run.AddOptions(cli); },
       .run = [&](app::Options options) { run.Play(std::move(options.engine)); }},
      argc, argv);
}
