#include "core/quorvex_extension.h"

// Preview: being written.
void CQuorvexExtension::Draw(HDC /*hdc*/, const RECT* /*rect*/) {}
