import { renderHook } from '@testing-library/react';
import { useProductPictures } from './use-product-pictures';

vi.mock('@/services/catalog/image-upload', () => ({
  useImageUpload: () => ({ uploadMainImage: async (file: File) => `biz/product/${file.name}` }),
}));

const file = (name: string) => new File(['x'], name, { type: 'image/png' });
const option = (finalValue: string, fields: Record<string, unknown> = {}) => ({ id: finalValue, value: finalValue, finalValue, unit: '', optionImg: null, optionImage: [], isActive: true, ...fields });

describe('the pictures of the creation body', () => {
  it('uploads the active options\' pictures and leaves out inactive dimensions and options', async () => {
    const { result } = renderHook(() => useProductPictures());
    const attributes = await result.current.creationAttributes([
      {
        id: 'd1', attribute: 'Peso', mdId: 'md-dim-weight', isActive: true,
        options: [
          option('500g', { optionImg: file('frente.png'), optionImage: [{ id: 'g1', image: file('lado.png'), isFeatured: true }, { id: 'g2', image: 'biz/product/viejo.png', isFeatured: false }] }),
          option('1kg'),
          option('2kg', { isActive: false }),
        ],
      },
      { id: 'd2', attribute: 'Color', mdId: null, isActive: false, options: [option('Rojo')] },
    ]);
    expect(attributes).toEqual([
      {
        attribute: 'Peso',
        mdId: 'md-dim-weight',
        productAttributeOptions: [
          {
            value: '500g',
            optionImg: 'biz/product/frente.png',
            optionImage: [
              { isFeatured: true, small: 'biz/product/lado.png', medium: 'biz/product/lado.png', large: 'biz/product/lado.png' },
              { isFeatured: false, small: 'biz/product/viejo.png', medium: 'biz/product/viejo.png', large: 'biz/product/viejo.png' },
            ],
          },
          { value: '1kg', optionImg: null, optionImage: null },
        ],
      },
    ]);
  });
});
