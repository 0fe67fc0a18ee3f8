#pragma once
#include <QString>
#include <memory>
#include <vector>

namespace zenkora {

// The six interface sounds, in the order of their files.
enum class Sound { oynachiq, ciqish, tushdi, udalit, click, mhmm };

// Interface sounds and the beep. Everything is silent unless sounds are on, and a sound
// that cannot be played (missing file, no sound device) stays silent instead of failing
// the command that asked for it.
class Sounds {
public:
    Sounds();
    ~Sounds();

    // Sounds on or off; the settings window's "sounds" box drives this. Off at start.
    void setOn(bool on) { on_ = on; }
    bool isOn() const { return on_; }

    // The folder holding the WAV files (by default media/Music beside the program).
    void setFolder(const QString& folder) { folder_ = folder; }
    QString folder() const;

    // Plays one sound without waiting for its end; a new sound cuts off the one playing.
    // The window's thread never waits on the sound: cutting a sound off lets the audio
    // server drain what it holds of it, and starting one waits for the server's stream,
    // each up to the length of a sound. The player has a thread of its own for that.
    void play(Sound sound);
    // The system's message beep.
    void beep();

    static QString fileName(Sound sound);

    // For main() to return once the windows and the application are gone: gives `code`
    // back, or ends the process with it at once when a sound's thread is still held by an
    // audio server that does not answer (see ~Sounds), since the multimedia library's
    // static destructors would wait for that thread.
    static int endProcess(int code);

    // How many times a sound file was looked at since start: lets a check prove that
    // sounds switched off touch no file.
    int filesTouched() const { return filesTouched_; }
    // The file of the last sound that really started, empty when none did.
    const QString& lastPlayed() const { return lastPlayed_; }
    // How many beeps sounded since start (none while sounds are off): the beep leaves no
    // file behind to tell that it was heard.
    int beepsSounded() const { return beepsSounded_; }
    // Qt reads a sound's file in a thread of its own. A program that ends during that
    // read leaves the read's objects behind, which a leak check reports.
    bool loading() const;

private:
    bool on_ = false;
    QString folder_;  // empty: media/Music
    int filesTouched_ = 0;
    QString lastPlayed_;
    int beepsSounded_ = 0;
    struct Player;
    std::unique_ptr<Player> player_;
    // The players whose thread did not end when their Sounds did.
    static std::vector<std::unique_ptr<Player>>& leftRunning();
};

}  // namespace zenkora
