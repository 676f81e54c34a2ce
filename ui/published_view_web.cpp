#include <unistd.h>  // geteuid

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QOpenGLContext>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <algorithm>  // std::clamp
#include <map>

#include "resources/runtime_files.h"
#include "ui/published_view.h"

// Qt's own, exported by Qt GUI: the context that the web engine shares its drawing with. Qt makes it
// only when asked before the application object exists, which would cost every sheet the start of a
// drawing context; the view makes it itself, when it is first shown.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The page and its files live under one address of their own; nothing else is ever fetched.
constexpr char kScheme[] = "plumora-page";
constexpr char kHost[] = "widget";

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text as a JavaScript literal that is safe inside a script element: "<" is escaped, so no "</script>".
QByteArray ScriptLiteral(const QJsonArray& values) {
  QByteArray json = QJsonDocument(values).toJson(QJsonDocument::Compact);
  json.replace("<", "\\u003c");
  return json;
}

// Answers the page's requests from memory and from the few local files that the widget names.
class PageScheme : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  void SetPage(const PublishedPage& page, const QByteArray& document) {
    m_document = document;
    m_baseCss = QByteArray::fromStdString(page.baseCss);
    m_script = QByteArray::fromStdString(page.script);
    m_files.clear();
    for (const auto& [address, path] : page.files)
      m_files.emplace(QUrl::fromPercentEncoding(QByteArray::fromStdString(address)), FromUtf8(path));
  }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const QUrl url = job->requestUrl();
    const QString name = url.path().mid(1);
    if (url.host() != kHost) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    if (name == "index.html") return Reply(job, "text/html", m_document);
    if (name == QLatin1String(kRuntimeStylesheetName)) return Reply(job, "text/css", m_baseCss);
    if (name == QLatin1String(kRuntimeScriptName)) return Reply(job, "text/javascript", m_script);
    const auto found = m_files.find(name);
    if (found == m_files.end()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    auto* file = new QFile(found->second, job);
    if (!file->open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    job->reply(m_mime.mimeTypeForFile(found->second, QMimeDatabase::MatchExtension).name().toUtf8(), file);
  }

 private:
  static void Reply(QWebEngineUrlRequestJob* job, const QByteArray& type, const QByteArray& bytes) {
    auto* buffer = new QBuffer(job);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    job->reply(type, buffer);
  }

  QByteArray m_document;
  QByteArray m_baseCss;
  QByteArray m_script;
  std::map<QString, QString> m_files;  // decoded address to local path
  QMimeDatabase m_mime;
};

// Refuses every request that is not the page's own: the view reaches no network and no other file.
class OwnRequestsOnly : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (info.requestUrl().scheme() != kScheme) info.block(true);
  }
};

// Stays on the page: links and scripts cannot take the view elsewhere.
class StayingPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType /*type*/, bool isMainFrame) override {
    return !isMainFrame || url.scheme() == kScheme;
  }
  // The page's console is no concern of the editor's user, whose terminal it would fill.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel /*level*/, const QString& /*message*/, int /*line*/,
                                const QString& /*source*/) override {}
};

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// Keeps the engine's report of its drawing set-up off the editor's terminal; other categories go on
// as the application has them.
void QuietEngineReport(QLoggingCategory* category) {
  if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
    category->setEnabled(QtInfoMsg, false);
    category->setEnabled(QtWarningMsg, false);
  } else if (g_previousFilter != nullptr) {
    g_previousFilter(category);
  }
}

void PrepareEngine() {
  static const bool prepared = [] {
    g_previousFilter = QLoggingCategory::installFilter(QuietEngineReport);
    if (qt_gl_global_share_context() == nullptr) {
      auto* context = new QOpenGLContext(QCoreApplication::instance());
      context->create();  // without a display that can draw, the engine draws in software
      qt_gl_set_global_share_context(context);
    }
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                    QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    // Chromium refuses to run its sandbox as root; the editor then runs its own page without it.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
  }();
  (void)prepared;
}

// The start of the page: the host's wrapper at the placed size, and the one function that fills it.
QByteArray Document(const PublishedPage& page, QSize placed) {
  const QByteArray id = QByteArray::fromStdString(page.id);
  QByteArray html =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<link rel=\"stylesheet\" href=\"" +
      QByteArray(kRuntimeStylesheetName) + "\">\n<style id=\"plumora-widget-css\"></style>\n<script src=\"" +
      QByteArray(kRuntimeScriptName) + "\"></script>\n</head>\n<body>\n<div id=\"qx_" + id +
      "\" style=\"width:" + QByteArray::number(placed.width()) +
      "px;max-width:100%;min-height:" + QByteArray::number(placed.height()) + "px\"></div>\n<script>\n";
  // Replaces the rules, and the markup when given: the old player stops, and the new one goes on with
  // the track it played, where it was, playing or not. The title changes once the new look is painted,
  // which tells the editor that the update has arrived.
  QByteArray script = R"(
window.plumoraShow = function (css, markup, count) {
  document.getElementById('plumora-widget-css').textContent = css;
  if (markup !== null) {
    var wrapper = document.getElementById('qx_%ID%');
    var old = wrapper.querySelector('audio');
    var was = old && { src: old.getAttribute('src'), time: old.currentTime, playing: !old.paused };
    if (old) { old.pause(); old.removeAttribute('src'); old.load(); }
    wrapper.innerHTML = markup;
    new Plumora('#%ID%');
    var audio = wrapper.querySelector('audio');
    if (was && audio) {
      var items = Array.prototype.slice.call(wrapper.querySelectorAll('.plm-playlist-item'));
      var item = items.filter(function (i) { return i.getAttribute('data-src') === was.src; })[0];
      if (item && !item.classList.contains('active')) item.click();
      if (audio.getAttribute('src') === was.src) {
        var resume = function () {
          audio.currentTime = was.time;
          if (was.playing) audio.play().catch(function () {}); else audio.pause();
        };
        if (audio.readyState > 0) resume(); else audio.addEventListener('loadedmetadata', resume, { once: true });
      }
    }
  }
  requestAnimationFrame(function () { requestAnimationFrame(function () { document.title = 'shown ' + count; }); });
};
)";
  script.replace("%ID%", id);
  html += script + "plumoraShow.apply(null, " + ScriptLiteral({FromUtf8(page.css), FromUtf8(page.markup), 0}) +
          ");\n</script>\n</body>\n</html>\n";
  return html;
}

class WebPublishedView final : public ui::PublishedView {
 public:
  explicit WebPublishedView(QWidget* parent) {
    PrepareEngine();
    m_pView = new QWebEngineView(parent);
    // Off the record: the view keeps nothing on disk, no cache, no storage. It outlives its page.
    m_pProfile = new QWebEngineProfile;
    m_pScheme = new PageScheme(m_pProfile);
    m_pProfile->installUrlSchemeHandler(kScheme, m_pScheme);
    m_pProfile->setUrlRequestInterceptor(new OwnRequestsOnly(m_pProfile));
    auto* page = new StayingPage(m_pProfile, m_pView);
    QWebEngineSettings* settings = page->settings();
    // The editor's user asked for the sound with the click that started it.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    m_pView->setPage(page);
    m_pView->setContextMenuPolicy(Qt::NoContextMenu);
    m_pView->setAccessibleName(QObject::tr("Published page"));
    QObject::connect(page, &QWebEnginePage::loadFinished, m_pView, [this](bool /*ok*/) {
      m_bLoaded = true;
      Push();
    });
    QObject::connect(page, &QWebEnginePage::titleChanged, m_pView, [this](const QString& title) {
      if (title.startsWith("shown ") && m_fnShown) m_fnShown();
    });
  }

  ~WebPublishedView() override {
    delete m_pView;
    delete m_pProfile;
  }

  QWidget* Widget() override { return m_pView; }

  void Show(const PublishedPage& page, QSize placed) override {
    m_page = page;
    if (m_nLoads == 0 || placed != m_placed) {
      m_placed = placed;
      m_bLoaded = false;
      m_pScheme->SetPage(page, Document(page, placed));
      m_shown = page;
      ++m_nLoads;
      m_pView->setUrl(QUrl(QStringLiteral("%1://%2/index.html").arg(kScheme, kHost)));
      return;
    }
    m_pScheme->SetPage(page, Document(page, placed));
    if (m_bLoaded) Push();
  }

  void SetZoom(double factor) override { m_pView->setZoomFactor(std::clamp(factor, 0.25, 5.0)); }

  void Evaluate(const QString& script, std::function<void(const QString&)> done) override {
    m_pView->page()->runJavaScript("JSON.stringify((function () { return " + script + "; })())",
                                   [done = std::move(done)](const QVariant& result) { done(result.toString()); });
  }

  int LoadCount() const override { return m_nLoads; }
  int UpdateCount() const override { return m_nUpdates; }

 private:
  // Hands the loaded page what changed since it last took an update.
  void Push() {
    if (m_page == m_shown) return;
    const bool markupChanged = m_page.markup != m_shown.markup;
    m_shown = m_page;
    ++m_nUpdates;
    const QJsonValue markup = markupChanged ? QJsonValue(FromUtf8(m_page.markup)) : QJsonValue(QJsonValue::Null);
    m_pView->page()->runJavaScript("plumoraShow.apply(null, " +
                                   QString::fromUtf8(ScriptLiteral({FromUtf8(m_page.css), markup, m_nUpdates})) + ")");
  }

  QWebEngineView* m_pView = nullptr;
  QWebEngineProfile* m_pProfile = nullptr;
  PageScheme* m_pScheme = nullptr;
  PublishedPage m_page;   // what the editor shows now
  PublishedPage m_shown;  // what the loaded page has
  bool m_bLoaded = false;
  QSize m_placed;
  int m_nLoads = 0;
  int m_nUpdates = 0;
};

}  // namespace

// Looked up by name when the pane first shows the published page.
extern "C" __attribute__((visibility("default"))) ui::PublishedView* PlumoraCreatePublishedView(QWidget* parent) {
  return new WebPublishedView(parent);
}
