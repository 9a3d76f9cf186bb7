// The baseline of the terminal timings: the least a curses program can do to
// show one full 80 x 25 frame - start, draw every cell in colour with a
// double border, refresh once, end. With --hold it waits for a key before it
// ends, as a program of the suite does, for the whole-process timings.

#define NCURSES_NOMACROS 1
#include <curses.h>

#include <clocale>
#include <cstring>

int main(int argc, char** argv) {
  const bool hold = argc > 1 && std::strcmp(argv[1], "--hold") == 0;
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (!screen) return 1;
  raw();
  noecho();
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_GREEN, COLOR_BLACK);
  attrset(COLOR_PAIR(1));
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 80; ++x) mvaddch(y, x, ' ');
  attrset(COLOR_PAIR(2));
  mvaddstr(0, 0, "\u2554");
  for (int x = 1; x < 79; ++x) addstr("\u2550");
  addstr("\u2557");
  for (int y = 1; y < 24; ++y) {
    mvaddstr(y, 0, "\u2551");
    mvaddstr(y, 79, "\u2551");
  }
  mvaddstr(24, 0, "\u255a");
  for (int x = 1; x < 79; ++x) addstr("\u2550");
  addstr("\u255d");
  attrset(COLOR_PAIR(1));
  mvaddstr(1, 2, "BARE FRAME");
  refresh();
  if (hold) getch();
  endwin();
  delscreen(screen);
  return 0;
}
