/*
 * Draws the skin from the artwork folder and writes it as module source, exiting with 2 for wrong
 * arguments and 1 for an exception.
 */
#include <QGuiApplication>
#include <iostream>

#include "companions/skin/skin_script.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: make_skin ARTWORK_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    companions::WriteModuleSource(companions::DrawSkin(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
