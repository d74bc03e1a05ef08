// The one WebSocket to the messaging service while a user is signed in: a
// ping every 30 s, and reconnection with exponential back-off when it closes.
// The URL carries the access token, so it is never written to the console.
// A browser's WebSocket does not say why a handshake failed: a connection
// that closed before it opened has its token checked once by a call that
// does say (`checkSignIn`), whose renewal brings the connection back at once.

import type { NotificationMessage } from '../session/auth-store';

export type SocketStatus = 'Disconnected' | 'Connected' | 'Reconnecting' | 'Error';

export const reconnectBaseDelay = 1_000;
export const reconnectCeiling = 30_000;
export const pingInterval = 30_000;

export function reconnectDelay(attempts: number): number {
  return Math.min(reconnectBaseDelay * 2 ** attempts, reconnectCeiling);
}

export type SocketIdentity = { businessId: string; userId: string; token: string };

/** The socket URL: ws for http, wss for https, every query value encoded. */
export function socketUrl(root: string, { businessId, userId, token }: SocketIdentity): string {
  const url = new URL(root);
  if (url.protocol === 'https:') url.protocol = 'wss:';
  else if (url.protocol === 'http:') url.protocol = 'ws:';
  else if (url.protocol !== 'ws:' && url.protocol !== 'wss:') throw new Error(`Unsupported socket scheme ${url.protocol}`);
  url.search = new URLSearchParams({ business_id: businessId, user_id: userId, token }).toString();
  return url.toString();
}

export type ConnectionOptions = {
  root: string;
  /** Read at every (re)connect, so a renewed token reaches the next connection. */
  readToken: () => Promise<string | undefined>;
  createSocket?: (url: string) => WebSocket;
  onStatus: (status: SocketStatus) => void;
  onSocket: (socket: WebSocket | null) => void;
  onMessage: (message: NotificationMessage) => void;
  /**
   * A call that carries the token and takes the shared renewal on a 401, made
   * once for each token a handshake failed with (an outage costs one call).
   */
  checkSignIn?: () => Promise<unknown>;
};

type SocketUser = { id: string; businessId: string };

export class NotificationConnection {
  private socket: WebSocket | null = null;
  private pingTimer: ReturnType<typeof setInterval> | undefined;
  private reconnectTimer: ReturnType<typeof setTimeout> | undefined;
  private attempts = 0;
  private user: SocketUser | null = null;
  // Bumped by every disconnect, so a token read that finishes late opens nothing.
  private generation = 0;
  private checkedToken: string | undefined;

  constructor(private readonly options: ConnectionOptions) {}

  get attemptCount(): number {
    return this.attempts;
  }

  /** Opens the connection for this user; a second start for the same user changes nothing. */
  start(user: SocketUser | null): void {
    if (user && this.user && user.id === this.user.id && user.businessId === this.user.businessId) return;
    this.user = user;
    this.disconnect();
    void this.connect();
  }

  /**
   * A new access token: a connection that is not open tries again now with it,
   * instead of waiting out its back-off with the refused one.
   */
  tokenRenewed(): void {
    if (!this.user || this.socket?.readyState === WebSocket.OPEN) return;
    this.attempts = 0;
    this.disconnect();
    void this.connect();
  }

  stop(): void {
    this.user = null;
    this.disconnect();
  }

  private setStatus(status: SocketStatus): void {
    console.log(`[Socket ${new Date().toLocaleTimeString()}] Status: ${status}`);
    this.options.onStatus(status);
  }

  private async connect(): Promise<void> {
    const generation = this.generation;
    const token = await this.options.readToken().catch(() => undefined);
    if (generation !== this.generation) return;
    const user = this.user;
    if (!token || !user) {
      console.log('🔌 [Socket] Faltan credenciales:', { token: Boolean(token), user: Boolean(user) });
      return;
    }
    this.disconnect();
    console.log('🔌 [Socket] Intentando conexión...');
    let socket: WebSocket;
    try {
      const url = socketUrl(this.options.root, { businessId: user.businessId, userId: user.id, token });
      socket = this.options.createSocket ? this.options.createSocket(url) : new WebSocket(url);
    } catch (error) {
      console.error('🚨 [Socket] Error al conectar:', error);
      this.setStatus('Error');
      return;
    }
    this.socket = socket;
    this.options.onSocket(socket);
    let opened = false;
    socket.onopen = () => {
      opened = true;
      console.log('✅ [Socket] Conexión establecida!');
      this.setStatus('Connected');
      this.attempts = 0;
      this.pingTimer = setInterval(() => {
        if (socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify({ type: 'ping' }));
      }, pingInterval);
    };
    socket.onmessage = (event) => this.receive(event.data);
    socket.onerror = (event) => {
      console.error('🚨 [Socket] Error:', event);
      this.setStatus('Error');
    };
    socket.onclose = () => {
      const delay = reconnectDelay(this.attempts);
      console.log(`❌ [Socket] Conexión cerrada. Reintentando en ${delay / 1000}s (intento ${this.attempts + 1})`);
      this.setStatus('Reconnecting');
      this.disconnect();
      this.attempts += 1;
      this.reconnectTimer = setTimeout(() => void this.connect(), delay);
      if (!opened && token !== this.checkedToken) {
        this.checkedToken = token;
        this.options.checkSignIn?.().catch(() => undefined);
      }
    };
  }

  private receive(text: unknown): void {
    let message: { type?: string } & Partial<NotificationMessage>;
    try {
      message = JSON.parse(String(text));
    } catch (error) {
      // One bad message must not cost the connection.
      console.error('🚨 [Socket] Mensaje ilegible:', error);
      return;
    }
    if (message?.type === 'pong') {
      console.log('💓 [Socket] Heartbeat OK');
      return;
    }
    if (!message || typeof message !== 'object' || !message.notification) return;
    console.log('📨 [Socket] Nuevo mensaje:', message.notification.type, message.notificationId);
    this.options.onMessage(message as NotificationMessage);
  }

  private disconnect(): void {
    this.generation += 1;
    clearInterval(this.pingTimer);
    clearTimeout(this.reconnectTimer);
    this.pingTimer = undefined;
    this.reconnectTimer = undefined;
    const socket = this.socket;
    if (socket) {
      // Detached first: a close the page makes itself schedules no reconnect.
      socket.onclose = null;
      socket.onopen = null;
      socket.onmessage = null;
      socket.onerror = null;
      socket.close();
      this.socket = null;
      this.options.onSocket(null);
    }
  }
}
