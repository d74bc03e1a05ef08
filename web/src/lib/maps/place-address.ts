// A place chosen in the address search, as the address forms keep it.

import type { PlaceResult } from './load-places';

export type PickedAddress = {
  street: string;
  streetNumber: string;
  postalCode: string;
  city: string;
  state: string;
  country: string;
  administrativeAreaLevel2: string;
  latitud: number | null;
  longitud: number | null;
};

/** An address of a form: what the back office stores, plus the functional unit. */
export type FormAddress = { id?: string; street: string; streetNumber: string; postalCode: string; city: string; state: string; country: string; uf: string };

export const emptyFormAddress: FormAddress = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: '', uf: '' };

export function placeToAddress(place: PlaceResult): PickedAddress {
  const part = (type: string) => place.address_components?.find((component) => component.types.includes(type))?.long_name ?? '';
  const location = place.geometry?.location;
  const areaLevel2 = part('administrative_area_level_2');
  return {
    street: part('route'),
    streetNumber: part('street_number'),
    postalCode: part('postal_code'),
    city: part('locality') || areaLevel2,
    state: part('administrative_area_level_1'),
    country: part('country'),
    administrativeAreaLevel2: areaLevel2,
    latitud: location ? location.lat() : null,
    longitud: location ? location.lng() : null,
  };
}

export function pickedToForm(picked: PickedAddress, uf = ''): FormAddress {
  const { street, streetNumber, postalCode, city, state, country } = picked;
  return { street, streetNumber, postalCode, city, state, country, uf };
}
