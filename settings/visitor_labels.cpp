/*
 * Holds the translated texts of the player's accessible labels and hands them out singly or writes
 * them into a settings object. Both functions go through the one table kLabelTexts, whose rows are
 * keyed by the setting's member name and whose columns follow kVisitorLabelLanguages, so a
 * language index means the same in both.
 */
#include "settings/visitor_labels.h"

#include "settings/setting_table.h"

namespace {

// One visitor label in each language, in the order of kVisitorLabelLanguages; the English texts are
// the settings' defaults.
struct LabelTexts {
  std::string_view member;
  // The array takes its size from the language list: a language added there without a text here
  // leaves a null pointer in that column.
  std::array<const char16_t*, kVisitorLabelLanguages.size()> texts;
};

// Texts with "%d" are passed on unformatted, so each translation needs its own "%d" where the
// English has one.
constexpr LabelTexts kLabelTexts[] = {
    {"m_strLabelVolume", {u"Volume", u"Lautstärke", u"Volume", u"Volumen", u"音量", u"Volume"}},
    {"m_strLabelPlay", {u"Play", u"Wiedergabe", u"Lecture", u"Reproducir", u"再生", u"Reproduzir"}},
    {"m_strLabelPause", {u"Pause", u"Pause", u"Pause", u"Pausa", u"一時停止", u"Pausar"}},
    {"m_strLabelPrevious",
     {u"Previous", u"Vorheriger Titel", u"Piste précédente", u"Pista anterior", u"前のトラック", u"Faixa anterior"}},
    {"m_strLabelNext",
     {u"Next", u"Nächster Titel", u"Piste suivante", u"Pista siguiente", u"次のトラック", u"Próxima faixa"}},
    {"m_strLabelRepeat", {u"Repeat", u"Wiederholen", u"Répéter", u"Repetir", u"リピート", u"Repetir"}},
    {"m_strLabelRandomize",
     {u"Randomize", u"Zufallswiedergabe", u"Lecture aléatoire", u"Reproducción aleatoria", u"シャッフル",
      u"Ordem aleatória"}},
    {"m_strLabelProgress",
     {u"Playback progress", u"Wiedergabefortschritt", u"Progression de la lecture", u"Progreso de la reproducción",
      u"再生位置", u"Progresso da reprodução"}},
    {"m_strLabelChapters", {u"Chapters", u"Kapitel", u"Chapitres", u"Capítulos", u"チャプター", u"Capítulos"}},
    {"m_strLabelLyrics", {u"Lyrics", u"Liedtext", u"Paroles", u"Letra", u"歌詞", u"Letra"}},
    {"m_strLabelSpeed", {u"Speed", u"Geschwindigkeit", u"Vitesse", u"Velocidad", u"再生速度", u"Velocidade"}},
    {"m_strLabelSkipBack",
     {u"Back %d seconds", u"%d Sekunden zurück", u"Reculer de %d secondes", u"Retroceder %d segundos", u"%d秒戻る",
      u"Voltar %d segundos"}},
    {"m_strLabelSkipForward",
     {u"Forward %d seconds", u"%d Sekunden vor", u"Avancer de %d secondes", u"Avanzar %d segundos", u"%d秒進む",
      u"Avançar %d segundos"}},
    {"m_strLabelResume", {u"Resume", u"Fortsetzen", u"Reprendre", u"Reanudar", u"再開", u"Retomar"}},
    {"m_strLabelMute", {u"Mute", u"Stumm", u"Couper le son", u"Silenciar", u"ミュート", u"Silenciar"}},
    {"m_strLabelDownload", {u"Download", u"Herunterladen", u"Télécharger", u"Descargar", u"ダウンロード", u"Baixar"}},
    {"m_strLabelTracks", {u"%d tracks", u"%d Titel", u"%d pistes", u"%d pistas", u"%d曲", u"%d faixas"}},
};

}  // namespace

const char16_t* VisitorLabelText(std::string_view member, std::size_t language) {
  // Checked before the search, because language indexes texts directly below. The result points to
  // a string literal, so the caller has nothing to free.
  if (language >= kVisitorLabelLanguages.size()) return nullptr;
  for (const LabelTexts& label : kLabelTexts)
    if (label.member == member) return label.texts[language];
  return nullptr;
}

void FillVisitorLabels(PlayerSettings& settings, std::size_t language) {
  for (const LabelTexts& label : kLabelTexts) {
    const SettingDecl* setting = FindSetting(label.member);
    // A row without a setting is skipped and the others are still filled; an index out of range
    // skips each row and leaves settings unchanged.
    if (setting == nullptr || language >= kVisitorLabelLanguages.size()) continue;
    TextOf(*setting, settings) = label.texts[language];
  }
}
