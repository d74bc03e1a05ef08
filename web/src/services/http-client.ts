// A small fetch-based HTTP client with a request step and a failure step, the
// shape the core service client needs (axios-like answers: {data, status}).
// Every request is under the stall limit (lib/call-limit.ts).

import { callLimit } from '@/lib/call-limit';
import { CallFailure, isFetchNetworkFailure, readFailure, type FailureKind } from '@/lib/errors/failure';
import { readableAnswer } from '@/lib/answers/readable-answer';

export type HttpMethod = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE';

export type HttpRequestConfig = {
  method: HttpMethod;
  /** A path relative to the base URL, or an absolute URL used as it is. */
  url: string;
  body?: unknown;
  headers: Record<string, string>;
  signal?: AbortSignal;
  /** Set once a request has been sent again after a token renewal. */
  retried?: boolean;
  /** How many token renewals had finished when the request was sent (set by the core client). */
  renewalsSeen?: number;
};

export type HttpResponse<T = unknown> = { data: T; status: number; headers: Headers };

export class HttpError extends Error {
  /** The request as sent, without its credentials: errors get logged and shown. */
  readonly config: HttpRequestConfig;

  /** Why a request without an answer failed (lib/errors/failure.ts); an answer's failure has its status. */
  kind?: FailureKind;

  constructor(
    message: string,
    config: HttpRequestConfig,
    readonly response?: HttpResponse,
    /** Set by the core client: the Spanish text for the user, and the answer body. */
    public userMessage?: string,
    public originalError?: unknown,
  ) {
    super(message);
    this.name = 'HttpError';
    const headers = { ...config.headers };
    deleteHeader(headers, 'authorization');
    this.config = { ...config, headers };
  }

  get status(): number | undefined {
    return this.response?.status;
  }
}

/** A request sent another way than fetch, answered with its status and body (already read). */
export type Exchange = (request: { method: HttpMethod; url: string; headers: Record<string, string>; body?: string }) => Promise<{ status: number; data: unknown }>;

export type HttpClientOptions = {
  baseURL: string;
  headers?: Record<string, string>;
  /** A 2xx answer whose body says it failed (it is rejected like an error status). */
  reportsFailure?: (data: unknown) => boolean;
  /** Runs before every request (credentials, content type). */
  prepare?: (config: HttpRequestConfig) => Promise<HttpRequestConfig> | HttpRequestConfig;
  /** The methods sent through `send` instead of fetch (never a form: its upload stays with fetch). */
  exchange?: { methods: readonly HttpMethod[]; send: Exchange };
  /** Decides what a failed request answers; rethrow to pass the failure on. */
  onError?: (error: HttpError, client: HttpClient) => Promise<HttpResponse>;
};

export function resolveUrl(baseURL: string, url: string): string {
  if (/^[a-z][a-z0-9+.-]*:/i.test(url)) return url;
  return `${baseURL.replace(/\/+$/, '')}/${url.replace(/^\/+/, '')}`;
}

async function readBody(response: Response): Promise<unknown> {
  const text = await response.text();
  if (!text.trim()) return null;
  try {
    return readableAnswer(JSON.parse(text));
  } catch {
    return text;
  }
}

export class HttpClient {
  constructor(readonly options: HttpClientOptions) {}

  async request<T = unknown>(input: HttpRequestConfig): Promise<HttpResponse<T>> {
    const config = { ...input, headers: { ...this.options.headers, ...input.headers } };
    try {
      return (await this.send(config)) as HttpResponse<T>;
    } catch (error) {
      const failure = error instanceof HttpError ? error : carried(error, config);
      if (!this.options.onError) throw failure;
      return (await this.options.onError(failure, this)) as HttpResponse<T>;
    }
  }

  /** Sends without the failure step; the failure step uses it for its own retry. */
  async send(input: HttpRequestConfig): Promise<HttpResponse> {
    const config = this.options.prepare ? await this.options.prepare({ ...input, headers: { ...input.headers } }) : input;
    const isForm = typeof FormData !== 'undefined' && config.body instanceof FormData;
    const headers = { ...config.headers };
    // fetch writes the multipart boundary itself only when no content type is set.
    if (isForm) deleteHeader(headers, 'content-type');
    const body = config.body === undefined || config.method === 'GET' ? undefined : isForm ? (config.body as FormData) : JSON.stringify(config.body);
    const exchange = this.options.exchange;
    if (exchange && !isForm && exchange.methods.includes(config.method)) {
      // The native client names its failure's kind itself (a refused connection is unreached).
      const exchanged = await exchange.send({ method: config.method, url: resolveUrl(this.options.baseURL, config.url), headers, body: body as string | undefined });
      return this.checked(config, { data: readableAnswer(exchanged.data), status: exchanged.status, headers: new Headers() });
    }
    // The whole call, answer read, under the stall limit.
    const limit = callLimit(config.signal);
    let answer: HttpResponse;
    try {
      const response = await fetch(resolveUrl(this.options.baseURL, config.url), {
        method: config.method,
        headers,
        body,
        signal: limit.signal,
      });
      answer = { data: await readBody(response), status: response.status, headers: response.headers };
    } catch (error) {
      throw unansweredWhenWrite(config.method, limit.failure(error));
    } finally {
      limit.done();
    }
    return this.checked(config, answer);
  }

  private checked(config: HttpRequestConfig, answer: HttpResponse): HttpResponse {
    if (answer.status < 200 || answer.status > 299) throw new HttpError(`Request failed with status code ${answer.status}`, config, answer);
    if (this.options.reportsFailure?.(answer.data)) throw new HttpError('Backend reported failure', config, answer);
    return answer;
  }

  get<T = unknown>(url: string, options: Partial<HttpRequestConfig> = {}) {
    return this.request<T>({ headers: {}, ...options, method: 'GET', url });
  }
  post<T = unknown>(url: string, body?: unknown, options: Partial<HttpRequestConfig> = {}) {
    return this.request<T>({ headers: {}, ...options, method: 'POST', url, body });
  }
  put<T = unknown>(url: string, body?: unknown, options: Partial<HttpRequestConfig> = {}) {
    return this.request<T>({ headers: {}, ...options, method: 'PUT', url, body });
  }
  patch<T = unknown>(url: string, body?: unknown, options: Partial<HttpRequestConfig> = {}) {
    return this.request<T>({ headers: {}, ...options, method: 'PATCH', url, body });
  }
  delete<T = unknown>(url: string, options: Partial<HttpRequestConfig> = {}) {
    return this.request<T>({ headers: {}, ...options, method: 'DELETE', url });
  }
}

/** A failure without an answer as an HttpError, keeping the kind it carries (lib/errors/failure.ts). */
function carried(error: unknown, config: HttpRequestConfig): HttpError {
  const failure = new HttpError(error instanceof Error ? error.message : String(error), config);
  // A native exchange's failure, the page's own stall or fetch's network error.
  failure.kind = readFailure(error).kind;
  return failure;
}

/**
 * A write whose fetch failed without an answer may have been carried out
 * (fetch cannot tell a refused connection from one cut after sending): it is
 * never sent again, and its kind says so, so the form asks the user to look
 * before trying again. A read's failure, a stall and an abort stay as they are.
 */
function unansweredWhenWrite(method: HttpMethod, failure: unknown): unknown {
  if (method === 'GET' || !isFetchNetworkFailure(failure)) return failure;
  return new CallFailure(`${(failure as Error).message}: no answer came, and the write was not sent again`, 'unanswered_write');
}

export function deleteHeader(headers: Record<string, string>, name: string): void {
  for (const key of Object.keys(headers)) if (key.toLowerCase() === name) delete headers[key];
}
