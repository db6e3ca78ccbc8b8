#pragma once

#include <gtest/gtest.h>

#include <QColor>

#include "editor/skin/resource_module.h"
#include "tests/support/editor/fake_parent.h"

namespace test {

// A test whose skin is the test program's own resource table, empty until the test fills it.
class OwnResourcesTest : public testing::Test {
 protected:
  ~OwnResourcesTest() override;

  // A bitmap all in ColorOf(id).
  static editor::SkinBitmap AddPlainBitmap(uint32_t id, QSize size);
  static editor::SkinBitmap AddBitmap(uint32_t id, const QImage& image);
  static void AddResource(const char* type, uint32_t id, os::Bytes bytes);

  static QColor ColorOf(uint32_t id) { return QColor(QRgb{id << 8}); }

  editor::CResourceModule module_;
  FakeParent parent_;
};

}  // namespace test
