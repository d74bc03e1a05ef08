import { imageTypeOf, toggleFeatured } from './image-file';

describe('gallery pictures', () => {
  it.each([
    ['/home/ana/Fotos/frente.PNG', 'image/png'],
    ['/tmp/a.b/espalda.jpeg', 'image/jpeg'],
    ['/tmp/lista.csv', ''],
    ['/tmp/sin-extension', ''],
  ])('a dropped %s is taken as "%s"', (path, type) => {
    expect(imageTypeOf(path)).toBe(type);
  });

  it('keeps at most one featured picture, and pressing it again unmarks all', () => {
    const entries = [{ id: 'a', image: 'a.png', isFeatured: true }, { id: 'b', image: 'b.png', isFeatured: false }];
    expect(toggleFeatured(entries, 'b').map((entry) => entry.isFeatured)).toEqual([false, true]);
    expect(toggleFeatured(entries, 'a').map((entry) => entry.isFeatured)).toEqual([false, false]);
  });
});
