// Small HTTP helpers: JSON bodies and answers, CORS for the page's origin.

export const allowedOrigins = new Set(['app://localhost', 'http://127.0.0.1:5173', 'http://localhost:5173']);

const maxBody = 5 * 1024 * 1024;

export function readBody(request) {
  // The server reads every body once on arrival (for the request log).
  if (request.bufferedBody) return Promise.resolve(request.bufferedBody);
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    request.on('data', (chunk) => {
      size += chunk.length;
      if (size > maxBody) {
        reject(Object.assign(new Error('body too large'), { status: 413 }));
        request.destroy();
        return;
      }
      chunks.push(chunk);
    });
    request.on('end', () => resolve(Buffer.concat(chunks)));
    request.on('error', reject);
  });
}

export async function readJson(request) {
  const bytes = await readBody(request);
  if (bytes.length === 0) return {};
  try {
    return JSON.parse(bytes.toString('utf8'));
  } catch {
    throw Object.assign(new Error('invalid JSON body'), { status: 400 });
  }
}

export function corsHeaders(request) {
  const origin = request.headers.origin;
  if (!origin || !allowedOrigins.has(origin)) return {};
  return {
    'Access-Control-Allow-Origin': origin,
    Vary: 'Origin',
    'Access-Control-Allow-Methods': 'GET, POST, PUT, PATCH, DELETE, OPTIONS',
    'Access-Control-Allow-Headers': 'Authorization, Content-Type, businessid, businessId, x-env, x-amz-acl, Accept',
    'Access-Control-Expose-Headers': 'X-Conversation-Id, X-Agent-Type',
  };
}

export function sendJson(response, status, value, headers = {}) {
  const body = value === undefined ? '' : JSON.stringify(value);
  response.writeHead(status, { ...headers, ...(body ? { 'Content-Type': 'application/json; charset=utf-8' } : {}) });
  response.end(body);
}
