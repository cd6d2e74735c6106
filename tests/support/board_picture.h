#pragma once

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/rules/board.h"

namespace plinkora::test {

// A board's rows from the top, like {"4 . 2a . ."}; empty rows at the bottom are left out. A letter
// after a value marks the cube as a(imed), d(ropped) or w(ild), or as carrying 300 c(oins).
using Picture = std::vector<std::string>;

inline void PutCube(game::CubeMessage& cell, const std::string& word) {
  const auto marked = [&word](char mark) { return word.find(mark) != std::string::npos; };
  cell.SetCubeData(game::CubeMessage::OfLevel(std::countr_zero(uint64_t{std::stoull(word)})));
  cell.IsAimCube = marked('a');
  cell.IsDropCube = marked('d');
  cell.IsWildCube = marked('w');
  if (marked('c')) {
    cell.RewardType = game::CubeRewardKind::Coins;
    cell.RewardValue = 300;
  }
}

inline game::Board BoardOf(const Picture& picture) {
  game::Board board(5, 7);
  for (int y = 0; const std::string& row : picture) {
    std::istringstream words(row);
    std::string word;
    for (int x = 0; words >> word; ++x) {
      if (word != ".") PutCube(board.At(x, y), word);
    }
    ++y;
  }
  return board;
}

inline std::string WordOf(const game::CubeMessage& cell) {
  if (!cell.IsActive) return ".";
  return cell.Value + (cell.IsAimCube ? "a" : "") + (cell.IsDropCube ? "d" : "") +
         (cell.IsWildCube ? "w" : "") + (cell.HasReward() ? "c" : "");
}

inline Picture PictureOf(const game::Board& board) {
  Picture picture;
  for (int y = 0; y < board.rows(); ++y) {
    std::string& row = picture.emplace_back(WordOf(board.At(0, y)));
    for (int x = 1; x < board.columns(); ++x) row += " " + WordOf(board.At(x, y));
  }
  while (!picture.empty() && picture.back() == ". . . . .") picture.pop_back();
  return picture;
}

}  // namespace plinkora::test
