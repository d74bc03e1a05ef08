import { placeToAddress } from './place-address';

const component = (long_name: string, ...types: string[]) => ({ long_name, short_name: long_name, types });

describe('placeToAddress', () => {
  it('fills every field from the address components and the location', () => {
    const place = {
      address_components: [
        component('1650', 'street_number'),
        component('Thames', 'route'),
        component('Buenos Aires', 'locality', 'political'),
        component('Comuna 14', 'administrative_area_level_2', 'political'),
        component('Ciudad Autónoma de Buenos Aires', 'administrative_area_level_1', 'political'),
        component('Argentina', 'country', 'political'),
        component('C1414', 'postal_code'),
      ],
      geometry: { location: { lat: () => -34.58, lng: () => -58.43 } },
    };
    expect(placeToAddress(place)).toEqual({
      street: 'Thames',
      streetNumber: '1650',
      postalCode: 'C1414',
      city: 'Buenos Aires',
      state: 'Ciudad Autónoma de Buenos Aires',
      country: 'Argentina',
      administrativeAreaLevel2: 'Comuna 14',
      latitud: -34.58,
      longitud: -58.43,
    });
  });

  it('a place without locality takes administrative_area_level_2; missing parts are empty', () => {
    const picked = placeToAddress({ address_components: [component('Ruta 2', 'route'), component('Partido de la Costa', 'administrative_area_level_2')] });
    expect(picked).toMatchObject({ street: 'Ruta 2', streetNumber: '', postalCode: '', city: 'Partido de la Costa', latitud: null });
  });
});
