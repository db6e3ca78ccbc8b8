#include <gmock/gmock.h>

#include <QApplication>

#include "tests/support/sandbox.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const test::Sandbox sandbox;
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
