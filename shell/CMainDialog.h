#pragma once

// Base of every screen of the planner: a modal dialog built from a dialog template, laid out
// from the 640 x 480 design grid onto the display, painted over its background picture, with a
// hint line along the bottom. Screens stack (each names the screen that opened it), and the
// stack (CScreenStack) minimises, restores and quits as one application window.

#include "CTemplateLayout.h"
#include "ControlRoles.h"
#include "DialogTemplate.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <span>
#include <string>

class CPlannerContext;
class QMenuBar;
class QPainter;

class CMainDialog : public QDialog {
    Q_OBJECT

public:
    // Builds the screen from dialogTemplate (null: a screen without a template) over
    // parentScreen (null for the first screen). fullScreen: the screen covers the display; else
    // it is a popup placed by its template. context: what the screen works on; null takes the
    // parent screen's (none before the planner has one, as for messages at start-up). The
    // subclass then sets its picture and help index.
    CMainDialog(const DialogTemplate* dialogTemplate, CMainDialog* parentScreen, bool fullScreen,
                CPlannerContext* context = nullptr);
    ~CMainDialog() override;

    // --- Operations screens override -----------------------------------------------------------

    // Initialisation once the window exists (before it first shows): the title, the window's
    // place, the background. Screens call this first, then set themselves up and call
    // layoutControls.
    virtual void onInitDialog();

    // Asked to close (by quit, or by a parent closing its children). The default presses Cancel
    // when the screen has control 2 and otherwise closes the window. Screens with editing state
    // save or ask first.
    virtual void requestClose(int reason);
    // Draws fixed decorations once into the background, after the picture was played into it.
    virtual void paintArtExtras(QPainter& painter);
    // A command: a control clicked (its id) or a menu or accelerator command. True when handled;
    // screens handle their own and pass the rest on to this base. Controls made by the installed
    // control factory send their own commands; clicks of plain buttons arrive here by themselves.
    virtual bool onCommand(int commandId);
    // A notification from a control (for example an arrow button's release, code 10).
    virtual void onNotify(int controlId, int code);
    // Whether Escape on a button presses Cancel (default: the screen has a control 2).
    virtual bool acceptsEscape() const;

    // --- Commands ------------------------------------------------------------------------------

    // Runs command at once: the screen's own handling, else the application-wide command table.
    void sendCommand(int commandId);
    // Runs command once the current event is done.
    void postCommand(int commandId);
    // Passes a notification to onNotify.
    void sendNotification(int controlId, int code);

    // --- The framework's operations ------------------------------------------------------------

    // The floor of the hint line's character height when a long hint is made smaller to fit.
    static constexpr int kSmallestHintPixels = 9;

    // Gives a laid-out static its text in font, or in a smaller size of it down to half when the
    // text would not fit the control (a display face may stand taller than its size says).
    void fitCaption(int controlId, const QFont& font);

    // Shows string stringId on the hint line (0: clears it); see the hint rules.
    void setHint(int stringId);
    int hintId() const { return hintId_; }
    // Opens the help window at this screen's help context.
    void openHelp();
    // Opens the help window at the context of another help index (17: the contents).
    void openHelp(int helpIndex);
    // Creates nothing: places every template control on the display. loadArt: picture buttons
    // build their faces now.
    void layoutControls(bool loadArt);
    // The card-program, help and home buttons get their pictures, hints and font, the hint line
    // its font; showHome shows the home button (else it is hidden).
    void setupStandardButtons(bool showHome);
    // Renders this screen's art into the shared background (rect empty: the whole client area).
    void renderBackground(const QRect& rect = {});
    // Turns drawing off and on again (on: the window is repainted unless a quit is under way).
    void freezeDrawing();
    void thawDrawing();
    // Moves a control by offset, keeping its size and stacking order.
    static void moveControl(QWidget* control, QPoint offset);
    // Closes the open child screens (Cancel to each); false when one refuses to close.
    bool closeChildScreens();
    // Quits the program from this screen: every screen up to the main screen is asked to close,
    // then every modal loop ends.
    void quit();
    // Minimises the whole program.
    void minimiseProgram();
    // Brings the window back from minimised, in the state it had.
    void restoreWindow();

    // --- Controls ------------------------------------------------------------------------------

    // The control of that id, or null.
    QWidget* control(int controlId) const;
    template <class T>
    T* controlAs(int controlId) const
    {
        return dynamic_cast<T*>(control(controlId));
    }
    // Gives each control of the table its hint string; controls without a hint role are skipped.
    void setHints(std::span<const ControlHint> hints);
    // The screen a control reports to: its parent when that is a screen, else its grandparent.
    static CMainDialog* owningScreen(const QWidget* control);
    // Where a control lies according to the last layout (client coordinates), or an empty rect.
    QRect controlLayoutRect(int controlId) const;
    // The part of the screen's background under rect (client coordinates), for controls that
    // draw over the art.
    QImage backgroundPart(const QRect& rect);
    // The text the hint line of this screen shows now.
    QString hintLineText() const { return hintLineText_; }

    // --- State ---------------------------------------------------------------------------------

    const DialogTemplate* dialogTemplate() const { return template_; }
    bool runsFullScreen() const { return fullScreen_; }
    CMainDialog* parentScreen() const { return parentScreen_; }
    // The program's context this screen works in, or null.
    CPlannerContext* context() const { return context_; }
    CMainDialog* childScreen(int slot) const;
    bool closePermitted() const { return closePermitted_; }
    void setClosePermitted(bool permitted) { closePermitted_ = permitted; }
    bool artDrawnDirectly() const { return artDrawnDirectly_; }
    void setArtDrawnDirectly(bool direct) { artDrawnDirectly_ = direct; }
    // For a box over another screen: coming back to the program draws the screen under the box
    // again and keeps the box on top of it.
    void stayAboveParentOnReturn();
    int pictureId() const { return pictureId_; }
    void setPictureId(int pictureId) { pictureId_ = pictureId; }
    int helpIndex() const { return helpIndex_; }
    void setHelpIndex(int index) { helpIndex_ = index; }
    // Scaled size minus design size, for screens that move controls themselves.
    QSize sizeChange() const { return sizeChange_; }
    // Where the screen lies on the display after scaling.
    QRect layoutRect() const { return layoutRect_; }
    bool cancelled() const { return cancelled_; }
    bool redrawEnabled() const { return redrawEnabled_; }
    // The metrics the layout uses for this screen.
    LayoutMetrics layoutMetrics() const;
    // Where client coordinates start in the window (below the menu bar).
    QPoint clientOrigin() const;
    QMenuBar* menuBar() const { return menuBar_; }

public slots:
    // OK: closes the child screens and ends the dialog with OK.
    void accept() override;
    // Cancel: closes the child screens; when one refuses, this screen stays open.
    void reject() override;
    // Runs the modal loop; the framework knows which loops run so that quit can end them all.
    int exec() override;
    // Ends the dialog with result (and closes it as a screen: see the destroy rules).
    void done(int result) override;
    // Showing the screen the first time runs onInitDialog before the window appears.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControls();
    void createMenu();
    void createAccelerators();
    bool menuCommandDisabled(int commandId) const;
    void placeWindow();
    void showHintText(const QString& text);
    QImage composeBackground(QSize size);
    QRectF hintBoxRect(int bandTop, int bandHeight) const;
    QSize clientSize() const;

    const DialogTemplate* template_;
    QPointer<CMainDialog> parentScreen_;
    CPlannerContext* context_;
    QMenuBar* menuBar_ = nullptr;
    bool fullScreen_;
    bool closePermitted_ = true;
    bool artDrawnDirectly_ = false;
    bool redrawEnabled_ = true;
    bool cancelled_ = false;
    bool initialised_ = false;
    bool closed_ = false;
    int hintId_ = 0;
    int pictureId_ = 0;
    int helpIndex_ = 17;
    QSize sizeChange_;
    QRect layoutRect_;
    QString hintLineText_;
};
