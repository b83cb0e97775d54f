/*
 * Implements the base of every planner screen: a QDialog built from a DialogTemplate, with its
 * controls, optional menu bar and accelerators, laid out for CDisplay's size. Construction creates
 * the widgets; the first setVisible runs onInitDialog, from which subclasses such as CAboutDlg
 * call layoutControls. Buttons, menus and keys all go through sendCommand, which tries the
 * screen's onCommand and then CCommandTable. The background is composed into CSharedBackground,
 * held by one screen at a time, unless the screen plays its art directly. Closing, quitting and
 * minimising are passed to the program's CScreenStack.
 */
#include "CMainDialog.h"

#include "CApplicationActions.h"
#include "CCommandTable.h"
#include "CDisplay.h"
#include "CHelpTable.h"
#include "CHelpWindow.h"
#include "CMenuHints.h"
#include "CMenus.h"
#include "CPlannerContext.h"
#include "CScreenStack.h"
#include "CScreens.h"
#include "CSharedBackground.h"
#include "CSharedFonts.h"
#include "ControlFactory.h"
#include "ControlIds.h"
#include "ControlRoles.h"
#include "FittedLine.h"
#include "InputGuard.h"
#include "Picture.h"
#include "PlannerText.h"
#include "ScreenColours.h"

#include "platform/FileNames.h"
#include "settings/CSettings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Pictures, hints and ids of the three standard buttons.
struct StandardButton {
    int controlId;
    int upPicture;
    int downPicture;
    int hintId;
};
// Each entry gives a standard button's id, up and down pictures and hint string;
// setupStandardButtons applies it to a screen that has that control.
constexpr std::array kStandardButtons{
    StandardButton{ids::kCardButton, 10025, 10024, 4004},
    StandardButton{ids::kHelpButton, 10071, 10018, 4005},
    StandardButton{ids::kHomeButton, 10317, 10316, 4007},
};

constexpr int kProgramName = 5140;
constexpr int kHintBandPicture = 10060;
// The box the hint line is written in, drawn around the line wherever the screen puts it.
constexpr int kHintBoxPicture = 10070;

// Only exact QPushButton, QCheckBox and QRadioButton match: a subclass has its own meta object and
// is left out.
bool isPlainButton(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    return meta == &QPushButton::staticMetaObject || meta == &QCheckBox::staticMetaObject ||
           meta == &QRadioButton::staticMetaObject;
}

// The help folder: the application's answer, else the settings (none without a context).
std::string helpFolderOf(CPlannerContext* context)
{
    // Installed actions win over the settings; with neither actions nor a context the folder is
    // empty.
    if (const CApplicationActions* actions = CApplicationActions::installed()) {
        return actions->helpFolder().toStdString();
    }
    return context != nullptr ? context->settings().readString(settings::kHelpPath) : std::string();
}

} // namespace

// A screen without its own context takes its parent's; a top screen without one has none.
CMainDialog::CMainDialog(const DialogTemplate* dialogTemplate, CMainDialog* parentScreen, bool fullScreen,
                         CPlannerContext* context)
    : QDialog(parentScreen), template_(dialogTemplate), parentScreen_(parentScreen),
      context_(context != nullptr || parentScreen == nullptr ? context : parentScreen->context()),
      fullScreen_(fullScreen)
{
    InputGuard::install();
    // The first screen creates the shared fonts.
    CSharedFonts::font(CSharedFonts::kTitle);
    // Input is dropped from here until the screen has shown and its queued events are flushed (see
    // setVisible), so clicks made during construction are lost.
    CScreens::setDiscardInput(true);
    setMouseTracking(true);
    // A full-screen screen, a screen without a template, or a template without the TitleBar style
    // gets no desktop frame.
    if (fullScreen_ || template_ == nullptr || (template_->style & static_cast<uint32_t>(DialogStyle::TitleBar)) == 0) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
    if (template_ != nullptr) {
        setObjectName(QStringLiteral("dialog%1").arg(template_->id));
        // A menu id of 0 means no menu bar; clientOrigin and layout then start the controls at the
        // top.
        if (template_->menuId != 0) {
            createMenu();
        }
        createControls();
    }
    createAccelerators();
    // Only child screens are registered with the program's screen stack.
    if (parentScreen_) {
        CScreenStack::program().opened(*this, *parentScreen_);
    }
}

CMainDialog::~CMainDialog()
{
    CScreenStack::program().forget(*this);
    // Only the owner releases the shared background; another screen's image stays.
    if (CSharedBackground::owner() == this) {
        CSharedBackground::release();
    }
    if (!initialised_) {
        // Built but never shown: nothing is left to clear the flag.
        CScreens::setDiscardInput(false);
    }
    CScreens::forget(this);
}

// --- Construction -------------------------------------------------------------------------------

void CMainDialog::createControls()
{
    // Every control becomes a direct child, so control() finds it by id later; clicks on plain
    // buttons send the control's id as a command.
    for (const ControlTemplate& c : template_->controls) {
        QWidget* widget = createControl(c, this);
        if (isPlainButton(widget)) {
            const int id = c.id;
            connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, id] { sendCommand(id); });
        }
    }
}

void CMainDialog::createMenu()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menu%1").arg(template_->menuId));
    menuBar_->setNativeMenuBar(false);
    CMenus::build(template_->menuId, menuBar_);
    connect(menuBar_, &QMenuBar::triggered, this, [this](QAction* action) {
        // Menu items whose command is 0 send nothing.
        if (const int command = CMenus::commandOf(action); command != 0) {
            sendCommand(command);
        }
    });
    // The callback routes menu highlighting to setHint, so menu items share the hint line with the
    // controls.
    new CMenuHints(*menuBar_, [this](int stringId) { setHint(stringId); });
}

void CMainDialog::createAccelerators()
{
    for (const Accelerator& accelerator : CMenus::accelerators()) {
        auto* shortcut = new QShortcut(
            QKeySequence(QString::fromLatin1(accelerator.keys.data(), static_cast<qsizetype>(accelerator.keys.size()))),
            this);
        // A key acts only in its own window, so each screen's keys run that screen's commands.
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.commandId;
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            // A key does nothing while the menu item of its command is turned off.
            if (!menuCommandDisabled(command)) {
                sendCommand(command);
            }
        });
    }
}

// A command with no menu item, or a screen without a menu, counts as enabled; it is disabled only
// when it has items and none is enabled, e.g. Paste in two menus with one enabled still runs.
bool CMainDialog::menuCommandDisabled(int commandId) const
{
    if (menuBar_ == nullptr) {
        return false;
    }
    const QList<QAction*> items = CMenus::commandActions(*menuBar_, commandId);
    return !items.isEmpty() &&
           std::none_of(items.begin(), items.end(), [](const QAction* a) { return a->isEnabled(); });
}

// --- Initialisation and layout ------------------------------------------------------------------

void CMainDialog::setVisible(bool visible)
{
    // onInitDialog runs once, on the first show and before the window appears, so it can size and
    // fill the screen before it is drawn.
    if (visible && !initialised_) {
        initialised_ = true;
        onInitDialog();
    }
    QDialog::setVisible(visible);
    // The flag is cleared from a zero timer after processEvents, so the events queued during
    // construction are handled while it is still set.
    if (visible && CScreens::discardInput()) {
        // Clicks queued while the screen was being built reach the guard and are lost; the next
        // ones count.
        QTimer::singleShot(0, this, [] {
            QCoreApplication::processEvents();
            CScreens::setDiscardInput(false);
        });
    }
}

void CMainDialog::onInitDialog()
{
    setWindowTitle(plannerText(kProgramName) + QStringLiteral("   "));
    if (fullScreen_) {
        placeWindow();
    }
    renderBackground();
    // From now on commands with no active screen go here (CCommandTable::activeScreen).
    CScreens::setLastActive(this);
}

void CMainDialog::placeWindow()
{
    const QSize display = CDisplay::size();
    layoutRect_ = QRect(QPoint(0, 0), display);
    if (template_ != nullptr) {
        // How much the display exceeds the template: a 640x480 template on an 800x600 display
        // gives 160x120.
        sizeChange_ = display - template_->rect.size();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint(0, 0);
    setGeometry(QRect(origin, display));
    // Full-screen state is asked for only when the display size equals the real screen's; a fixed
    // test size leaves a plain window of that size.
    if (screen != nullptr && screen->size() == display) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    }
}

LayoutMetrics CMainDialog::layoutMetrics() const
{
    LayoutMetrics metrics;
    metrics.display = CDisplay::size();
    metrics.menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
    metrics.borderWidth = CDisplay::borderWidth();
    return metrics;
}

QPoint CMainDialog::clientOrigin() const
{
    // Controls start below the menu bar; without one the client area starts at the top.
    return QPoint(0, menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0);
}

QSize CMainDialog::clientSize() const
{
    // A minimised window's own size does not hold the layout, so the last layout rectangle is used
    // when there is one.
    if (isMinimized() && !layoutRect_.isEmpty()) {
        return layoutRect_.size();
    }
    return size() - QSize(0, clientOrigin().y());
}

void CMainDialog::layoutControls(bool loadArt)
{
    if (template_ == nullptr) {
        return;
    }
    const LayoutMetrics metrics = layoutMetrics();
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, width(), clientOrigin().y());
    }
    // A popup gets its rectangle from CTemplateLayout, grown by the menu height, fixed at that
    // size and its background rendered at the popup size; full-screen screens keep placeWindow's
    // geometry.
    if (!fullScreen_) {
        const QRect popup = CTemplateLayout::popupRect(template_->rect, metrics);
        setGeometry(popup.adjusted(0, 0, 0, clientOrigin().y()));
        sizeChange_ = popup.size() - template_->rect.size();
        layoutRect_ = popup;
        // A popup keeps its layout size whatever the desktop asks.
        setFixedSize(size());
        renderBackground(QRect(QPoint(0, 0), popup.size()));
    }
    for (const ControlTemplate& c : template_->controls) {
        QWidget* widget = control(c.id);
        if (widget == nullptr) {
            continue;
        }
        // Control rectangles are relative to the client area, so each is moved down by the menu
        // height.
        widget->setGeometry(CTemplateLayout::controlRect(c, metrics).translated(clientOrigin()));
        // loadArt also loads the pictures of controls with picture faces; without it only geometry
        // changes.
        if (loadArt) {
            if (auto* faces = dynamic_cast<PictureFaces*>(widget)) {
                faces->loadPictures();
            }
        }
    }
}

QRect CMainDialog::controlLayoutRect(int controlId) const
{
    // An unknown id, or a screen without a template, gives an empty rectangle.
    const ControlTemplate* c = template_ != nullptr ? template_->control(controlId) : nullptr;
    return c == nullptr ? QRect() : CTemplateLayout::controlRect(*c, layoutMetrics());
}

void CMainDialog::setupStandardButtons(bool showHome)
{
    // Only buttons the template has are set up; afterwards showHome shows or hides the home
    // button, and the hint line gets its font, one left-aligned line and black text.
    for (const StandardButton& b : kStandardButtons) {
        QWidget* button = control(b.controlId);
        if (button == nullptr) {
            continue;
        }
        if (auto* faces = dynamic_cast<PictureFaces*>(button)) {
            faces->setPictures(b.upPicture, b.downPicture);
        }
        if (auto* hinted = dynamic_cast<HintSource*>(button)) {
            hinted->setHintId(b.hintId);
        }
        button->setFont(CSharedFonts::font(CSharedFonts::kStandardButtons));
    }
    if (QWidget* home = control(ids::kHomeButton)) {
        home->setVisible(showHome);
    }
    if (QWidget* hintLine = control(ids::kHintLine)) {
        hintLine->setFont(CSharedFonts::font(CSharedFonts::kHintLine));
        if (auto* label = qobject_cast<QLabel*>(hintLine)) {
            label->setWordWrap(false);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        QPalette palette = hintLine->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        hintLine->setPalette(palette);
    }
}

// --- Background ---------------------------------------------------------------------------------

QImage CMainDialog::composeBackground(QSize size)
{
    // expandedTo keeps the image at least 1x1, so an empty client size still yields a valid image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(colours::kScreenBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int v = CDisplay::size().height();
    const bool hintStrip = template_ != nullptr && template_->hasControl(ids::kHintStrip);
    if (pictureId_ != 0 && Picture::exists(pictureId_)) {
        // The art stops above the hint band: band = 45 * V / 480, e.g. 45 at V 480 and 56 at V 600
        // (integer division).
        const int band = hintStrip ? 45 * v / 480 : 0;
        Picture::play(painter, pictureId_, QRectF(0, 0, size.width(), size.height() - band));
        paintArtExtras(painter);
    }
    if (hintStrip) {
        const int s = CTemplateLayout::bottomBandHeight(v);
        // The band picture starts one pixel left of the image and is two pixels wider, so it
        // covers both edges.
        Picture::play(painter, kHintBandPicture, QRectF(-1, size.height() - s, size.width() + 2, s));
        Picture::play(painter, kHintBoxPicture, hintBoxRect(size.height() - s, s));
    }
    return image;
}

// The hint box reaches a little beyond the hint line on either side, over most of the band's height.
QRectF CMainDialog::hintBoxRect(int bandTop, int bandHeight) const
{
    const QRect line = controlLayoutRect(ids::kHintLine);
    // Example at width 640 with a band 46 high: margin 10, the box starts 9 below the band's top
    // and is 30 high.
    const double margin = 10.0 * CDisplay::size().width() / 640;
    return QRectF(line.left() - margin, bandTop + bandHeight * 9.0 / 46, line.width() + 2 * margin,
                  bandHeight * 30.0 / 46);
}

void CMainDialog::renderBackground(const QRect& rect)
{
    // Screens that play their art in paintEvent keep no shared image.
    if (artDrawnDirectly_) {
        return;
    }
    // The previous holder loses the shared background first; since paintEvent draws the image only
    // for its owner, other screens paint nothing behind their controls until they render again.
    CSharedBackground::release();
    const QSize target = rect.isEmpty() ? clientSize() : rect.size();
    CSharedBackground::hold(this, pictureId_, composeBackground(target));
}

QImage CMainDialog::backgroundPart(const QRect& rect)
{
    // Without the shared image the part is composed afresh at the client size, a full render each
    // call.
    if (!artDrawnDirectly_ && CSharedBackground::owner() == this) {
        return CSharedBackground::image().copy(rect);
    }
    return composeBackground(clientSize()).copy(rect);
}

void CMainDialog::paintArtExtras(QPainter& /*painter*/)
{
}

void CMainDialog::paintEvent(QPaintEvent* /*event*/)
{
    // Screens closing for a quit are not painted again; a box drawn from its own art is a
    // question asked on the way out, which the user has to read.
    if (CScreens::paintSuppressed() && !artDrawnDirectly_) {
        return;
    }
    QPainter painter(this);
    if (artDrawnDirectly_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect(clientOrigin(), clientSize()), colours::kScreenBackground);
        Picture::play(painter, pictureId_, QRectF(QPointF(clientOrigin()), QSizeF(clientSize())));
        return;
    }
    if (CSharedBackground::owner() == this) {
        painter.drawImage(clientOrigin(), CSharedBackground::image());
    }
}

void CMainDialog::freezeDrawing()
{
    redrawEnabled_ = false;
    setUpdatesEnabled(false);
}

void CMainDialog::thawDrawing()
{
    redrawEnabled_ = true;
    setUpdatesEnabled(true);
    // During a quit the screen is thawed without a repaint.
    if (!CScreens::quitRequested()) {
        repaint();
    }
}

void CMainDialog::moveControl(QWidget* control, QPoint offset)
{
    control->move(control->pos() + offset);
}

// --- Hints and help -----------------------------------------------------------------------------

void CMainDialog::setHint(int stringId)
{
    // The same hint id again does nothing, so moving over one control does not rewrite the line.
    if (stringId == hintId_) {
        return;
    }
    hintId_ = stringId;
    QString text;
    if (stringId != 0) {
        text = plannerText(stringId);
        std::fprintf(stderr, "SetHintID: %d - Message \"%s\"\n", stringId, text.toUtf8().constData());
    }
    // A screen without a hint line shows the hint on its parent's, if that has one; further
    // ancestors are not tried.
    if (control(ids::kHintLine) != nullptr) {
        showHintText(text);
    } else if (parentScreen_ && parentScreen_->control(ids::kHintLine) != nullptr) {
        parentScreen_->showHintText(text);
    }
}

void CMainDialog::fitCaption(int controlId, const QFont& font)
{
    auto* label = qobject_cast<QLabel*>(control(controlId));
    if (label == nullptr) {
        return;
    }
    // The smallest size allowed is half the font's pixel size, e.g. 7 pixels for a 14-pixel font.
    const FittedLine fitted = FittedLine::fit(label->text(), font, label->size(), font.pixelSize() / 2);
    label->setFont(fitted.font);
    label->setText(fitted.text);
}

// A hint is one line: a long one is shown smaller, and ended with an ellipsis below the floor.
void CMainDialog::showHintText(const QString& text)
{
    // The full text is kept even when the line shows a fitted version.
    hintLineText_ = text;
    QWidget* line = control(ids::kHintLine);
    if (line == nullptr) {
        return;
    }
    const FittedLine fitted =
        FittedLine::fit(text, CSharedFonts::font(CSharedFonts::kHintLine), line->size(), kSmallestHintPixels);
    line->setFont(fitted.font);
    // A HintDisplay control gets the text through its own showHint; a plain label is just set.
    if (auto* display = dynamic_cast<HintDisplay*>(line)) {
        display->showHint(fitted.text);
    } else if (auto* label = qobject_cast<QLabel*>(line)) {
        label->setText(fitted.text);
    }
}

void CMainDialog::openHelp()
{
    openHelp(helpIndex_);
}

void CMainDialog::openHelp(int helpIndex)
{
    const std::string folder = helpFolderOf(context_);
    // The file is matched in the folder whatever the case of its name; with no match the path it
    // would have is used, and the help window then says it cannot be opened.
    const std::string file =
        platform::findFileIgnoringCase(folder, "planner.hlp").value_or(platform::joinPath(folder, "planner.hlp"));
    // An index outside the table gives context -1, which the help window shows from its top.
    CHelpWindow::showHelp(this, QString::fromStdString(file), CHelpTable::contextId(helpIndex));
}

// --- Commands -----------------------------------------------------------------------------------

bool CMainDialog::onCommand(int commandId)
{
    // A false return sends the command on to CCommandTable (see sendCommand).
    switch (commandId) {
    case ids::kOk:
        accept();
        return true;
    case ids::kCancel:
        reject();
        return true;
    case ids::kHelpButton:
        openHelp();
        return true;
    case ids::kCardButton:
        CCommandTable::dispatch(ids::kMenuCardProgram, *this);
        return true;
    case ids::kHomeButton:
        // Home runs on the main screen as if chosen from its menu; without a main screen the table
        // handles it for this screen.
        if (CMainDialog* main = CScreens::mainScreen()) {
            main->sendCommand(ids::kMenuCalendar);
        } else {
            CCommandTable::dispatch(ids::kMenuCalendar, *this);
        }
        return true;
    case ids::kCmdQuit:
        quit();
        return true;
    case ids::kCmdMinimise:
        minimiseProgram();
        return true;
    default:
        return false;
    }
}

void CMainDialog::onNotify(int /*controlId*/, int /*code*/)
{
}

bool CMainDialog::acceptsEscape() const
{
    // Escape counts only on screens that have a Cancel control.
    return control(ids::kCancel) != nullptr;
}

void CMainDialog::sendCommand(int commandId)
{
    if (!onCommand(commandId)) {
        CCommandTable::dispatch(commandId, *this);
    }
}

void CMainDialog::postCommand(int commandId)
{
    // Queued: the command runs after the current handler returns; with this as context object, the
    // call is dropped if the screen is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, commandId] { sendCommand(commandId); }, Qt::QueuedConnection);
}

void CMainDialog::sendNotification(int controlId, int code)
{
    onNotify(controlId, code);
}

// --- Controls -----------------------------------------------------------------------------------

void CMainDialog::setHints(std::span<const ControlHint> hints)
{
    for (const ControlHint& hint : hints) {
        if (auto* hinted = dynamic_cast<HintSource*>(control(hint.controlId))) {
            hinted->setHintId(hint.stringId);
        }
    }
}

QWidget* CMainDialog::control(int controlId) const
{
    // Only direct children are searched, and the first child with a matching id wins.
    const QList<QWidget*> widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : widgets) {
        if (controlIdOf(widget) == controlId) {
            return widget;
        }
    }
    return nullptr;
}

CMainDialog* CMainDialog::owningScreen(const QWidget* control)
{
    if (control == nullptr) {
        return nullptr;
    }
    // A control belongs to a screen as its direct child or one level deeper, e.g. inside a
    // container; deeper nesting gives null.
    QWidget* parent = control->parentWidget();
    if (auto* screen = qobject_cast<CMainDialog*>(parent)) {
        return screen;
    }
    return parent != nullptr ? qobject_cast<CMainDialog*>(parent->parentWidget()) : nullptr;
}

// --- Closing, the stack of screens and quitting -------------------------------------------------

void CMainDialog::requestClose(int /*reason*/)
{
    // Closing goes through Cancel when the screen has one, so the screen's own cancel handling,
    // and any refusal, applies.
    if (control(ids::kCancel) != nullptr) {
        sendCommand(ids::kCancel);
    } else {
        done(QDialog::Rejected);
    }
}

CMainDialog* CMainDialog::childScreen(int slot) const
{
    return CScreenStack::program().child(*this, slot);
}

bool CMainDialog::closeChildScreens()
{
    return CScreenStack::program().closeChildren(*this);
}

void CMainDialog::accept()
{
    // Child screens are closed first; the accept goes ahead whatever they answer.
    closeChildScreens();
    QDialog::accept();
}

void CMainDialog::reject()
{
    // A refusing child keeps this screen open with closePermitted_ cleared; cancelled_ is set only
    // when the close goes ahead.
    if (!closeChildScreens()) {
        closePermitted_ = false;
        return;
    }
    cancelled_ = true;
    QDialog::reject();
}

int CMainDialog::exec()
{
    CScreens::enterModalLoop(this);
    // Closing inside the loop may delete the dialog, so leaveModalLoop is called only while the
    // guard still holds it.
    const QPointer<CMainDialog> guard(this);
    const int result = QDialog::exec();
    if (guard) {
        CScreens::leaveModalLoop(this);
    }
    return result;
}

void CMainDialog::done(int result)
{
    QDialog::done(result);
    // closed_ lets the stack hear of each screen's close only once, however often done is called.
    if (!closed_) {
        closed_ = true;
        CScreenStack::program().closed(*this);
    }
}

void CMainDialog::restoreWindow()
{
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
}

void CMainDialog::quit()
{
    CScreenStack::program().quit(*this);
}

void CMainDialog::minimiseProgram()
{
    CScreenStack::program().minimise(*this);
}

// --- Window events ------------------------------------------------------------------------------

void CMainDialog::closeEvent(QCloseEvent* event)
{
    // The desktop's Close quits the whole program, from this screen.
    event->ignore();
    quit();
}

void CMainDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // The stack is told whether the window was minimised before the change, not just its new
    // state.
    CScreenStack::program().windowStateChanged(*this, (change->oldState() & Qt::WindowMinimized) != 0);
}

void CMainDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Buttons are clicked with the mouse; the keyboard never presses one by accident.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CMainDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Moving onto the bare screen or the menu bar clears the hint.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == menuBar_) {
        setHint(0);
    }
    QDialog::mouseMoveEvent(event);
}

bool CMainDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Each activation makes this the last active screen and, unless a quit is under way,
        // allows painting again.
        CScreens::setLastActive(this);
        if (!CScreens::quitRequested()) {
            CScreens::setPaintSuppressed(false);
        }
    }
    return QDialog::event(event);
}

void CMainDialog::stayAboveParentOnReturn()
{
    // When the program becomes active again, the parent screen is repainted and this screen raised
    // above it, but only while this screen is visible.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive || !isVisible()) {
            return;
        }
        if (CMainDialog* owner = parentScreen()) {
            owner->repaint();
        }
        raise();
    });
}
