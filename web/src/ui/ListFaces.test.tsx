import { render, screen } from '@testing-library/react';
import { ListFaces } from './ListFaces';

describe('a read list in its place', () => {
  it.each([
    ['a failed read comes before the spinner', { isError: true, isLoading: true }, ['x'], 'falló'],
    ['the first read', { isError: false, isLoading: true }, [], null],
    ['a read with no rows', { isError: false, isLoading: false }, [], 'vacía'],
    ['a read with rows', { isError: false, isLoading: false }, ['x'], 'filas'],
  ])('%s', (_name, query, items, text) => {
    render(
      <ListFaces list={{ query, items }} failure={<p>falló</p>} empty={<p>vacía</p>}>
        <p>filas</p>
      </ListFaces>,
    );
    const shown = ['falló', 'vacía', 'filas'].filter((entry) => screen.queryByText(entry));
    expect(shown).toEqual(text ? [text] : []);
    expect(screen.queryByRole('status') !== null).toBe(text === null);
  });
});
