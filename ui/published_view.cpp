/*
 * Loads the view's library on the first call only and makes each view through its entry function;
 * a failed load is kept, so later calls give the same reason.
 */
#include "ui/published_view.h"

#include <string>

#include "platform/loadable_part.h"

namespace ui {

PublishedView* CreatePublishedView(QWidget* parent, QString* error) {
  static std::string reason;
  static void* const entry = platform::LoadPartBeside(reinterpret_cast<const void*>(&CreatePublishedView),
                                                      kPublishedViewFile, kPublishedViewEntry, &reason);
  if (entry == nullptr) {
    if (error != nullptr) *error = QString::fromStdString(reason);
    return nullptr;
  }
  return reinterpret_cast<PublishedView* (*)(QWidget*)>(entry)(parent);
}

}  // namespace ui
