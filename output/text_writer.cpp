/*
 * Grows to double the size or the needed size, whichever is larger.
 */
#include "output/text_writer.h"

void TextWriter::Grow(size_t count) { m_strText.resize(std::max(2 * m_strText.size(), m_nUsed + count)); }
