// A bare window of the game's size, to measure the game against.

#include <SDL.h>

#include <initializer_list>

#include "floor_scene.h"

int main() {
  constexpr int kWidth = 1080;
  constexpr int kHeight = 1920;
  SDL_Init(SDL_INIT_VIDEO);
  // The attributes only affect a window and context created after them. The scene's shaders are
  // written for OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The scene is flat and blended in order, so it needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return 1;

  // Comes after the context, because the constructor already calls OpenGL.
  const kestrum::FloorScene scene;
  // SDL_QuitRequested also pumps the window's events, which nothing else in this loop does.
  while (!SDL_QuitRequested()) {
    scene.Draw(kWidth, kHeight);
    SDL_GL_SwapWindow(window);
  }
}
