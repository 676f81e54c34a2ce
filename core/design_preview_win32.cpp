#include "core/quorvex_extension.h"

// The Windows build draws nothing: its preview would draw through the system's graphics API, which it
// does not have. The host's canvas shows the widget's frame alone.
void CQuorvexExtension::Draw(HDC /*hdc*/, const RECT* /*rect*/) {}

void CQuorvexExtension::DrawPreviewOf(DeviceContext& /*dc*/, const RECT& /*rect*/, const PlayerSettings& /*settings*/) {
}
