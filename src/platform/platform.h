#pragma once

namespace tl {

class AdSdk;
class Analytics;
class Audio;
class Clock;
class Files;
class Fonts;
class Http;
class Input;
class JavaBridge;
class Log;
class MessageTransport;
class Renderer;
class Screen;
class System;
class VideoPlayer;
class Worker;

// Everything the game asks of a machine. Whoever made the parts keeps them alive; the bundle is cheap to copy.
struct Platform {
    Log& log;
    Clock& clock;
    Files& dataFolder;
    const Files& assets;
    Input& input;
    Renderer& renderer;
    Fonts& fonts;
    Audio& audio;
    VideoPlayer& video;
    Screen& screen;
    System& system;
    Analytics& analytics;
    Http& http;
    JavaBridge& java;
    AdSdk& adSdk;
    MessageTransport& transport;
    Worker& worker;  // beside the frame
};

}  // namespace tl
