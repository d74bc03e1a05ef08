import { NotificationConnection, reconnectDelay, socketUrl, type SocketStatus } from './notification-connection';

/** A WebSocket the test opens, closes and feeds by hand. */
class FakeSocket {
  static CONNECTING = 0;
  static OPEN = 1;
  static CLOSED = 3;
  readyState = FakeSocket.CONNECTING;
  sent: string[] = [];
  closedByPage = false;
  onopen: (() => void) | null = null;
  onclose: (() => void) | null = null;
  onerror: ((event: unknown) => void) | null = null;
  onmessage: ((event: { data: string }) => void) | null = null;
  constructor(readonly url: string) {}
  send(text: string) {
    this.sent.push(text);
  }
  close() {
    this.closedByPage = true;
    this.readyState = FakeSocket.CLOSED;
  }
  open() {
    this.readyState = FakeSocket.OPEN;
    this.onopen?.();
  }
  drop() {
    this.readyState = FakeSocket.CLOSED;
    this.onclose?.();
  }
}

function setup(token: string | null = 't 1&x', checkSignIn?: () => Promise<unknown>) {
  const sockets: FakeSocket[] = [];
  const statuses: SocketStatus[] = [];
  const messages: unknown[] = [];
  const readToken = vi.fn(async () => token ?? undefined);
  const connection = new NotificationConnection({
    root: 'https://api.example/api/messaging/ws',
    readToken,
    createSocket: (url) => {
      const socket = new FakeSocket(url);
      sockets.push(socket);
      return socket as unknown as WebSocket;
    },
    onStatus: (status) => statuses.push(status),
    onSocket: () => {},
    onMessage: (message) => messages.push(message),
    checkSignIn,
  });
  return { connection, sockets, statuses, messages, readToken };
}

const user = { id: 'u/1', businessId: 'b 1' };

describe('the notification connection', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.stubGlobal('WebSocket', FakeSocket);
    vi.spyOn(console, 'log').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('uses wss for https and encodes the query values', () => {
    expect(socketUrl('https://api.example/api/messaging/ws', { businessId: 'b 1', userId: 'u&1', token: 'a+b' })).toBe(
      'wss://api.example/api/messaging/ws?business_id=b+1&user_id=u%261&token=a%2Bb',
    );
    expect(socketUrl('http://127.0.0.1:8787/api/messaging/ws', { businessId: 'b', userId: 'u', token: 't' })).toMatch(/^ws:\/\/127\.0\.0\.1:8787\//);
    expect(() => socketUrl('ftp://x/ws', { businessId: 'b', userId: 'u', token: 't' })).toThrow();
  });

  it('backs off 1, 2, 4 s and starts again from 1 s after a successful open', async () => {
    expect([0, 1, 2, 3, 4, 5, 6].map(reconnectDelay)).toEqual([1000, 2000, 4000, 8000, 16000, 30000, 30000]);
    const { connection, sockets } = setup();
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    for (const wait of [1000, 2000, 4000]) {
      sockets.at(-1)!.drop();
      await vi.advanceTimersByTimeAsync(wait - 1);
      const before = sockets.length;
      await vi.advanceTimersByTimeAsync(1);
      expect(sockets.length).toBe(before + 1);
    }
    sockets.at(-1)!.open();
    sockets.at(-1)!.drop();
    await vi.advanceTimersByTimeAsync(1000);
    expect(sockets).toHaveLength(5);
  });

  it('reads the token again for every connection', async () => {
    const { connection, sockets, readToken } = setup();
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    sockets[0].drop();
    await vi.advanceTimersByTimeAsync(1000);
    expect(readToken).toHaveBeenCalledTimes(2);
    expect(sockets[1].url).toContain('token=t+1%26x');
  });

  it('pings every 30 s only while open, and keeps pongs and bad messages out', async () => {
    const { connection, sockets, messages, statuses } = setup();
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    const socket = sockets[0];
    socket.open();
    expect(statuses).toEqual(['Connected']);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(socket.sent).toEqual(['{"type":"ping"}']);
    socket.readyState = FakeSocket.CLOSED;
    await vi.advanceTimersByTimeAsync(30_000);
    expect(socket.sent).toHaveLength(1);
    socket.readyState = FakeSocket.OPEN;
    socket.onmessage?.({ data: '{"type":"pong"}' });
    socket.onmessage?.({ data: 'not json' });
    socket.onmessage?.({ data: '{"notificationId":"n1","notification":{"type":"order.created"}}' });
    expect(messages).toEqual([{ notificationId: 'n1', notification: { type: 'order.created' } }]);
  });

  it('schedules nothing after the page closes the socket itself', async () => {
    const { connection, sockets } = setup();
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    sockets[0].open();
    connection.stop();
    expect(sockets[0].closedByPage).toBe(true);
    expect(sockets[0].onclose).toBeNull();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(sockets).toHaveLength(1);
  });

  it('opens nothing without a token, and one socket for repeated starts of one user', async () => {
    const empty = setup(null);
    empty.connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    expect(empty.sockets).toHaveLength(0);
    expect(console.log).toHaveBeenCalledWith('🔌 [Socket] Faltan credenciales:', { token: false, user: true });

    const { connection, sockets } = setup();
    connection.start(user);
    connection.start({ ...user });
    await vi.advanceTimersByTimeAsync(0);
    expect(sockets).toHaveLength(1);
  });

  it('never writes the URL (it carries the token) to the console', async () => {
    const { connection, sockets } = setup('secret-token');
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    sockets[0].open();
    sockets[0].drop();
    const logged = JSON.stringify([...vi.mocked(console.log).mock.calls, ...vi.mocked(console.error).mock.calls]);
    expect(logged).not.toContain('secret-token');
  });

  it('tries again at once with a renewed token while closed, and leaves an open socket alone', async () => {
    const { connection, sockets, readToken } = setup();
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    for (let drop = 0; drop < 4; drop += 1) {
      sockets.at(-1)!.drop();
      await vi.advanceTimersByTimeAsync(reconnectDelay(drop));
    }
    sockets.at(-1)!.drop();
    readToken.mockResolvedValue('renewed');
    connection.tokenRenewed();
    await vi.advanceTimersByTimeAsync(0);
    expect(sockets).toHaveLength(6);
    expect(sockets[5].url).toContain('token=renewed');
    sockets[5].open();
    connection.tokenRenewed();
    await vi.advanceTimersByTimeAsync(0);
    expect(sockets).toHaveLength(6);
    expect(sockets[5].closedByPage).toBe(false);
    connection.stop();
  });

  it('has its token checked once when a handshake fails, and reconnects at once on the renewal that check brings', async () => {
    let connection: NotificationConnection;
    // The check's call is refused and renews: the shared renewal tells the connection.
    const checkSignIn = vi.fn(async () => {
      readToken.mockResolvedValue('renewed');
      connection.tokenRenewed();
    });
    const made = setup('expired', checkSignIn);
    connection = made.connection;
    const { sockets, readToken } = made;
    connection.start(user);
    await vi.advanceTimersByTimeAsync(0);
    sockets[0].drop();
    await vi.advanceTimersByTimeAsync(0);
    expect(checkSignIn).toHaveBeenCalledTimes(1);
    expect(sockets).toHaveLength(2);
    expect(sockets[1].url).toContain('token=renewed');
    sockets[1].open();
    // A connection that had opened lost its network, not its sign-in; a second failed handshake with the same token is not checked again.
    sockets[1].drop();
    await vi.advanceTimersByTimeAsync(reconnectDelay(0));
    sockets[2].drop();
    await vi.advanceTimersByTimeAsync(reconnectDelay(1));
    sockets[3].drop();
    expect(checkSignIn).toHaveBeenCalledTimes(2);
    connection.stop();
  });
});
