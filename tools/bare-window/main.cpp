// Opens a window as the game does, draws one black frame and waits to be closed. What the game
// costs on top of this, in start-up time and memory, is its own.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace {

// The size that the benchmark gives the game too.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

int Fail(const char* what) {
  std::fprintf(stderr, "bare-window: %s: %s\n", what, SDL_GetError());
  SDL_Quit();
  return EXIT_FAILURE;
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("cannot start SDL");
  SDL_Window* window = SDL_CreateWindow(
      "Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) return Fail("cannot open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return Fail("cannot draw");

  SDL_ShowWindow(window);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // The same words as the game's, so that one pattern times both.
  std::fprintf(stderr, "drew the first frame\n");

  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
