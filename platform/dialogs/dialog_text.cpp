/*
 * Looks captions up in the installed translations; an empty caption skips the lookup.
 */
#include "platform/dialogs/dialog_text.h"

#include <QCoreApplication>

namespace platform {

QString TemplateText(const WideString& caption) {
  if (caption.empty()) return QString();
  return QCoreApplication::translate(kTemplateTextContext, ToUtf8(caption).c_str());
}

}  // namespace platform
