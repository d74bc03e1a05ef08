// @vitest-environment jsdom
// The requests go to a real HTTP listener on loopback, as they would to a printer.
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';
import type { LabelData } from '../../types';
import { judgeEposAnswer, printEposLabels, sendEposRequest } from './epos-request';

type Received = { method?: string; url?: string; headers: IncomingMessage['headers']; body: string };
type Reply = (response: ServerResponse, index: number) => void;

let server: Server;
let port: number;
let received: Received[];
let reply: Reply;

const ok = (body: string): Reply => (response) => response.writeHead(200, { 'Content-Type': 'text/xml' }).end(body);
const answer = (success: string) =>
  `<?xml version="1.0"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>` +
  `<response success="${success}" code="${success === 'true' ? '' : 'EPTR_COVER_OPEN'}" status="251658262" ` +
  `xmlns="http://www.epson-pos.com/schemas/2011/03/epos-print"/></s:Body></s:Envelope>`;

beforeAll(async () => {
  server = createServer((request, response) => {
    let body = '';
    request.setEncoding('utf8');
    request.on('data', (chunk) => (body += chunk));
    request.on('end', () => {
      received.push({ method: request.method, url: request.url, headers: request.headers, body });
      reply(response, received.length);
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  port = (server.address() as AddressInfo).port;
});
afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));
beforeEach(() => {
  received = [];
  reply = ok(answer('true'));
});

describe('sendEposRequest', () => {
  it('posts the document to the ePOS-Print service', async () => {
    const document = '<?xml version="1.0" encoding="utf-8"?><x>Ñandú</x>';
    await expect(sendEposRequest('127.0.0.1', port, document)).resolves.toEqual({ success: true });
    expect(received).toHaveLength(1);
    expect(received[0]).toMatchObject({ method: 'POST', url: '/cgi-bin/epos/service.cgi', body: document });
    expect(received[0].headers['content-type']).toBe('text/xml; charset=utf-8');
    expect(received[0].headers.soapaction).toBe('""');
  });

  it.each([
    ['success true', answer('true'), { success: true }],
    ['success false', answer('false'), { success: false, error: 'La impresora respondió EPTR_COVER_OPEN' }],
    ['a page that only mentions a response', '<html>no response here</html>', { success: false }],
    ['garbage', 'garbage success="true"', { success: false, error: 'garbage success="true"' }],
    ['an empty body', '', { success: false, error: 'Respuesta vacía de la impresora' }],
  ])('tells the answer %s apart', async (_name, body, expected) => {
    reply = ok(body);
    const result = await sendEposRequest('127.0.0.1', port, '<x/>');
    expect(result).toMatchObject(expected);
    expect(judgeEposAnswer(body)).toEqual(result);
  });

  it('reports the status of an answer that is not 2xx', async () => {
    reply = (response) => response.writeHead(404, 'Not Found').end();
    await expect(sendEposRequest('127.0.0.1', port, '<x/>')).resolves.toEqual({
      success: false,
      error: 'HTTP 404: Not Found',
    });
  });

  it('gives up on a printer that does not answer', async () => {
    reply = () => {}; // holds the request open
    const result = await sendEposRequest('127.0.0.1', port, '<x/>', 200);
    expect(result).toEqual({ success: false, error: 'La impresora no respondió a tiempo' });
  });

  it('fails on a refused connection', async () => {
    const closed = createServer();
    await new Promise<void>((resolve) => closed.listen(0, '127.0.0.1', resolve));
    const closedPort = (closed.address() as AddressInfo).port;
    await new Promise<void>((resolve) => closed.close(() => resolve()));
    const result = await sendEposRequest('127.0.0.1', closedPort, '<x/>');
    expect(result.success).toBe(false);
  });

  it.each([
    ['127.0.0.1@evil.example', 8008],
    ['printer/cgi-bin', 8008],
    ['host:80', 8008],
    ['', 8008],
    ['printer', 0],
    ['printer', 70000],
    ['printer', 80.5],
    ['256.1.1.1', 8008],
  ])('refuses the address %s port %s without sending anything', async (host, badPort) => {
    const fetchSpy = vi.spyOn(globalThis, 'fetch');
    const result = await sendEposRequest(host, badPort, '<x/>');
    expect(result).toMatchObject({ success: false, error: expect.stringContaining('Dirección de impresora inválida') });
    expect(fetchSpy).not.toHaveBeenCalled();
    fetchSpy.mockRestore();
  });

  it('reaches a printer by host name or IPv6 address', async () => {
    await expect(sendEposRequest('localhost', port, '<x/>')).resolves.toEqual({ success: true });
    const v6 = await sendEposRequest('::1', port, '<x/>', 500);
    // The loopback listener is IPv4 only: what matters is that the address is taken.
    if (!v6.success) expect(v6.error).not.toContain('inválida');
  });
});

describe('printEposLabels', () => {
  const label: LabelData = { productName: 'Yerba', barcode: '779' };

  it('sends the copies one after another and stops at the first failure', async () => {
    reply = (response, index) => ok(answer(index === 2 ? 'false' : 'true'))(response, index);
    const result = await printEposLabels('127.0.0.1', port, label, 3);
    expect(result.success).toBe(false);
    expect(received).toHaveLength(2);
  });

  it('sends every copy and nothing for zero copies', async () => {
    await expect(printEposLabels('127.0.0.1', port, label, 3)).resolves.toEqual({ success: true });
    expect(received).toHaveLength(3);
    await expect(printEposLabels('127.0.0.1', port, label, 0)).resolves.toEqual({ success: true });
    expect(received).toHaveLength(3);
  });

  it('refuses more copies than one print may ask for', async () => {
    const result = await printEposLabels('127.0.0.1', port, label, 101);
    expect(result.success).toBe(false);
    expect(received).toHaveLength(0);
  });
});
