import { fakeSettingsModule, settings } from '@/test/fake-settings';
import { coreApiRoot } from '@/lib/config';
import { useAuthStore, type User } from '../session/auth-store';
import { publicAddress, uploadImages } from './image-upload';

vi.mock('@/platform/settings-store', () => fakeSettingsModule);
vi.mock('@/platform/bridge', () => ({ invoke: vi.fn() }));

describe('image upload', () => {
  beforeEach(() => {
    settings.clear();
    settings.set('token', 'secret');
    settings.set('businessId', 'b1');
    useAuthStore.setState({ user: { id: 'u1', businessId: 'b1' } as User });
  });
  afterEach(() => vi.unstubAllGlobals());

  it('asks the core service for slots and puts the file to the signed URL without the token', async () => {
    const calls: { url: string; init: RequestInit }[] = [];
    vi.stubGlobal(
      'fetch',
      vi.fn(async (url: string | URL, init: RequestInit) => {
        calls.push({ url: String(url), init });
        if (String(url).endsWith('/files')) {
          return new Response(JSON.stringify([{ signedUrl: 'https://bucket.example/p/1?sig=x', path: 'p/1' }]), { status: 201 });
        }
        return new Response('', { status: 200 });
      }),
    );
    const file = new File(['png'], 'a.png', { type: 'image/png' });
    const images = await uploadImages(['kept/path', { file, isFeatured: true }]);
    expect(images).toEqual(['kept/path', { isFeatured: true, small: 'p/1', medium: 'p/1', large: 'p/1' }]);

    expect(calls[0].url).toBe(`${coreApiRoot}/files`);
    expect(JSON.parse(String(calls[0].init.body))).toEqual([{ type: 'product', operation: 'upload', isFeatured: true, mimeType: 'image/png', businessId: 'b1' }]);
    expect(new Headers(calls[0].init.headers).get('Authorization')).toBe('Bearer secret');
    const put = new Headers(calls[1].init.headers);
    expect(calls[1].init.method).toBe('PUT');
    expect(put.get('Authorization')).toBeNull();
    expect([put.get('x-amz-acl'), put.get('Content-Type'), put.get('businessId')]).toEqual(['public-read', 'image/png', 'b1']);
  });
});

describe('public image address', () => {
  it.each([
    ['a file name beside the signed URL', { signedUrl: 'https://bucket.example/b1/ecommerce/abc?X-Sig=1', path: 'abc' }, 'https://bucket.example/b1/ecommerce/abc'],
    ['a rooted path', { signedUrl: 'https://bucket.example/up/abc?sig=1', path: '/b1/ecommerce/abc' }, 'https://bucket.example/b1/ecommerce/abc'],
    ['a path with its own query', { signedUrl: 'https://bucket.example/up/abc?sig=1', path: 'abc?v=2' }, 'https://bucket.example/up/abc'],
    ['a full address', { signedUrl: 'https://bucket.example/up/abc?sig=1', path: 'https://cdn.example/x.png?sig=2' }, 'https://cdn.example/x.png'],
  ])('%s', (_name, slot, address) => {
    expect(publicAddress(slot)).toBe(address);
  });
});
