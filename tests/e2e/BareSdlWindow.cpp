// How fast a bare SDL window can show its first frame: the yardstick for the program's
// start-up. Opens a 577 x 445 window, fills and presents one frame, prints the
// milliseconds from the start of main to the present, and stays until it is closed.
//
//   bare_sdl_window [--accelerated]   (--accelerated leaves SDL's window surface to its
//                                      default, which first tries an OpenGL context)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const bool accelerated = argc > 1 && std::strcmp(argv[1], "--accelerated") == 0;
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare SDL window", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, 577, 445, SDL_WINDOW_SHOWN);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xC0, 0xC0, 0xC0));
  SDL_UpdateWindowSurface(window);
  const auto presented = std::chrono::steady_clock::now();
  std::printf("%s: first frame presented after %.1f ms\n", SDL_GetCurrentVideoDriver(),
              std::chrono::duration<double, std::milli>(presented - start).count());
  std::fflush(stdout);
  // The window stays until it is closed (or the process is stopped), so that a watcher
  // on the X server can see the frame arrive.
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
